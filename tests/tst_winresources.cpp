// The Windows resources of loverta.exe, checked on any machine: the resource
// script is compiled with LLVM's resource compiler (llvm-rc) and the compiled
// .res file is read back: the version block that the shell shows for the file
// and the icon group with its images.
//
// A .res file is a sequence of resources, each a header and its data, both
// padded to 4 bytes. The version block is a tree of nodes, each with its
// length, the length and type of its value, a UTF-16 key and its children.
// Exits with 77 (skipped) when llvm-rc is missing, except on CI.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdio>

namespace {

// Resource types.
const quint16 IconType = 3;
const quint16 IconGroupType = 14;
const quint16 VersionType = 16;

// A resource type or name: a number, or a string when the number is -1.
struct ResourceId
{
    int number = -1;
    QString string;
};

struct Resource
{
    ResourceId type;
    ResourceId name;
    QByteArray data;
};

// A node of the version block. A text value (type 1) is UTF-16 with its
// terminating null removed; a binary value stays as it is.
struct VersionNode
{
    QString key;
    quint16 type = 0;
    QByteArray value;
    QString text;
    QVector<VersionNode> children;

    const VersionNode *child(const QString &childKey) const
    {
        for (const VersionNode &node : children) {
            if (node.key == childKey)
                return &node;
        }
        return nullptr;
    }
};

// Reads little-endian numbers and UTF-16 strings from a byte array, and
// remembers whether a read ran past the end.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    int offset() const { return m_offset; }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_offset >= m_bytes.size(); }
    void seek(int offset) { m_offset = offset; }
    void alignTo4() { m_offset = (m_offset + 3) & ~3; }

    QByteArray bytes(int count)
    {
        if (count < 0 || m_offset + count > m_bytes.size()) {
            m_ok = false;
            m_offset = m_bytes.size();
            return {};
        }
        const QByteArray read = m_bytes.mid(m_offset, count);
        m_offset += count;
        return read;
    }
    quint8 u8() { return quint8(bytes(1).leftJustified(1, 0).at(0)); }
    quint16 u16() { return qFromLittleEndian<quint16>(bytes(2).leftJustified(2, 0).constData()); }
    quint32 u32() { return qFromLittleEndian<quint32>(bytes(4).leftJustified(4, 0).constData()); }

    // A string of UTF-16 code units up to its terminating null.
    QString string()
    {
        QString text;
        while (m_ok) {
            const quint16 unit = u16();
            if (unit == 0)
                break;
            text += QChar(unit);
        }
        return text;
    }

    // A number (0xFFFF, then the number) or a string.
    ResourceId id()
    {
        ResourceId id;
        const int start = m_offset;
        if (u16() == 0xFFFF) {
            id.number = u16();
        } else {
            m_offset = start;
            id.string = string();
        }
        return id;
    }

private:
    QByteArray m_bytes;
    int m_offset = 0;
    bool m_ok = true;
};

QVector<Resource> readResources(const QByteArray &file)
{
    QVector<Resource> resources;
    Reader reader(file);
    while (!reader.atEnd() && reader.ok()) {
        const int start = reader.offset();
        const quint32 dataSize = reader.u32();
        const quint32 headerSize = reader.u32();
        Resource resource;
        resource.type = reader.id();
        resource.name = reader.id();
        reader.seek(start + int(headerSize));
        resource.data = reader.bytes(int(dataSize));
        reader.alignTo4();
        // The file starts with an empty resource that marks it as 32-bit.
        if (resource.type.number != 0)
            resources << resource;
    }
    if (!reader.ok())
        qWarning("the .res file ends inside a resource");
    return resources;
}

// One node at the reader's offset, which is 4-byte aligned, with its children.
VersionNode readVersionNode(Reader &reader)
{
    VersionNode node;
    const int start = reader.offset();
    const quint16 length = reader.u16();
    const quint16 valueLength = reader.u16();
    node.type = reader.u16();
    node.key = reader.string();
    reader.alignTo4();
    // A text value's length counts UTF-16 code units, a binary one bytes.
    node.value = reader.bytes(node.type == 1 ? 2 * valueLength : valueLength);
    if (node.type == 1) {
        node.text = QString::fromUtf16(reinterpret_cast<const ushort *>(node.value.constData()),
                                       node.value.size() / 2);
        while (node.text.endsWith(QChar(0)))
            node.text.chop(1);
    }
    reader.alignTo4();
    const int end = start + length;
    while (reader.ok() && reader.offset() < end) {
        const int before = reader.offset();
        node.children << readVersionNode(reader);
        reader.alignTo4();
        if (reader.offset() <= before)
            break; // a child of length 0: the block is broken
    }
    reader.seek(end);
    return node;
}

QString llvmRc()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("llvm-rc"));
    if (!onPath.isEmpty())
        return onPath;
    // Debian's versioned LLVM packages keep their tools under /usr/lib.
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &llvm : lib.entryList({QStringLiteral("llvm-*")}, QDir::Dirs)) {
        const QString rc = QStandardPaths::findExecutable(
            QStringLiteral("llvm-rc"), {lib.filePath(llvm + QStringLiteral("/bin"))});
        if (!rc.isEmpty())
            return rc;
    }
    return {};
}

} // namespace

class WinResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionBlockHasFixedVersions();
    void versionStrings_data();
    void versionStrings();
    void translationMatchesStringTable();
    void iconGroupHoldsEveryImage();

private:
    const Resource *find(quint16 type) const;

    QVector<Resource> m_resources;
    VersionNode m_version;
};

const Resource *WinResourcesTest::find(quint16 type) const
{
    for (const Resource &resource : m_resources) {
        if (resource.type.number == type)
            return &resource;
    }
    return nullptr;
}

void WinResourcesTest::initTestCase()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString res = out.filePath(QStringLiteral("loverta.res"));
    QProcess rc;
    rc.setProcessChannelMode(QProcess::MergedChannels);
    // llvm-rc takes "/x" as an option as well as "-x": without "--" a script
    // under, say, /check/... would be read as the option /c.
    rc.start(llvmRc(), {QStringLiteral("/I"), QStringLiteral(LOVERTA_SOURCE_DIR "/tests/winver"),
                        QStringLiteral("/FO"), res, QStringLiteral("--"),
                        QStringLiteral(LOVERTA_SOURCE_DIR "/resources/loverta.rc")});
    QVERIFY2(rc.waitForFinished(60000), qPrintable(rc.errorString()));
    QVERIFY2(rc.exitStatus() == QProcess::NormalExit && rc.exitCode() == 0,
             rc.readAll().constData());

    QFile file(res);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_resources = readResources(file.readAll());

    const Resource *version = find(VersionType);
    QVERIFY(version);
    QCOMPARE(version->name.number, 1); // VS_VERSION_INFO
    Reader reader(version->data);
    m_version = readVersionNode(reader);
    QVERIFY(reader.ok());
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
}

// VS_FIXEDFILEINFO: the signature and structure version, then file and
// product version as two 32-bit halves each (major.minor, build.revision),
// the flags, the operating system, the file type and subtype.
void WinResourcesTest::versionBlockHasFixedVersions()
{
    Reader fixed(m_version.value);
    QCOMPARE(fixed.u32(), 0xFEEF04BDu);
    QCOMPARE(fixed.u32(), 0x00010000u);
    QCOMPARE(fixed.u32(), 0x00020000u); // file version 2.0
    QCOMPARE(fixed.u32(), 0u);          // .0.0
    QCOMPARE(fixed.u32(), 0x00020000u); // product version 2.0
    QCOMPARE(fixed.u32(), 0u);          // .0.0
    QCOMPARE(fixed.u32(), 0x3Fu);       // flags mask
    QCOMPARE(fixed.u32(), 0u);          // flags: a release build
    QCOMPARE(fixed.u32(), 0x40004u);    // Windows NT, 32-bit
    QCOMPARE(fixed.u32(), 1u);          // an application
    QCOMPARE(fixed.u32(), 0u);          // no subtype
    QCOMPARE(fixed.u32(), 0u);          // no date
    QCOMPARE(fixed.u32(), 0u);
    QVERIFY(fixed.ok());
    QVERIFY(fixed.atEnd());
}

void WinResourcesTest::versionStrings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    const QString name = QStringLiteral("Ловерта");
    const QString version = QStringLiteral("2. 0. 0. 0");
    QTest::newRow("FileDescription") << QStringLiteral("FileDescription") << name;
    QTest::newRow("ProductName") << QStringLiteral("ProductName") << name;
    QTest::newRow("FileVersion") << QStringLiteral("FileVersion") << version;
    QTest::newRow("ProductVersion") << QStringLiteral("ProductVersion") << version;
}

// The strings of the Russian, code page 1251 table, as UTF-16 text values.
void WinResourcesTest::versionStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    const VersionNode *strings = m_version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    const VersionNode *table = strings->child(QStringLiteral("041904E3"));
    QVERIFY(table);
    const VersionNode *value = table->child(key);
    QVERIFY2(value, qPrintable(key));
    QCOMPARE(value->type, quint16(1));
    QCOMPARE(value->text, text);
}

// The translation names the language and code page of the string table.
void WinResourcesTest::translationMatchesStringTable()
{
    const VersionNode *files = m_version.child(QStringLiteral("VarFileInfo"));
    QVERIFY(files);
    const VersionNode *translation = files->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->type, quint16(0));
    Reader value(translation->value);
    const quint16 language = value.u16();
    const quint16 codePage = value.u16();
    QVERIFY(value.atEnd());
    QCOMPARE(language, quint16(0x0419)); // Russian
    QCOMPARE(codePage, quint16(1251));   // Cyrillic

    // The one string table is named by the same two numbers, in hex.
    const VersionNode *strings = m_version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    QCOMPARE(strings->children.first().key, QStringLiteral("%1%2")
                                                .arg(language, 4, 16, QLatin1Char('0'))
                                                .arg(codePage, 4, 16, QLatin1Char('0'))
                                                .toUpper());
}

// The group IDI_ICON1 lists 18 images, every size in every depth; each entry
// names an icon resource of its stated length, whose bitmap header agrees
// with the entry. A bitmap's height counts the colour rows and the mask rows.
void WinResourcesTest::iconGroupHoldsEveryImage()
{
    const Resource *group = find(IconGroupType);
    QVERIFY(group);
    QCOMPARE(group->name.string, QStringLiteral("IDI_ICON1"));

    Reader reader(group->data);
    QCOMPARE(reader.u16(), quint16(0)); // reserved
    QCOMPARE(reader.u16(), quint16(1)); // icons, not cursors
    const int count = reader.u16();
    QCOMPARE(count, 18);

    QSet<QPair<int, int>> expected;
    for (const int size : {96, 72, 64, 48, 32, 16}) {
        for (const int depth : {32, 24, 8})
            expected.insert({size, depth});
    }
    QSet<QPair<int, int>> found;
    QSet<int> ids;
    for (int i = 0; i < count; ++i) {
        const int width = reader.u8();
        const int height = reader.u8();
        reader.bytes(2);                    // colour count, reserved
        QCOMPARE(reader.u16(), quint16(1)); // planes
        const int depth = reader.u16();
        const int length = int(reader.u32());
        const int id = reader.u16();
        QVERIFY(reader.ok());
        QCOMPARE(height, width);
        found.insert({width, depth});
        ids.insert(id);

        const Resource *image = nullptr;
        for (const Resource &resource : qAsConst(m_resources)) {
            if (resource.type.number == IconType && resource.name.number == id)
                image = &resource;
        }
        QVERIFY2(image, qPrintable(QStringLiteral("no icon resource %1").arg(id)));
        QCOMPARE(image->data.size(), length);
        Reader bitmap(image->data);
        QCOMPARE(bitmap.u32(), 40u); // BITMAPINFOHEADER
        QCOMPARE(int(bitmap.u32()), width);
        QCOMPARE(int(bitmap.u32()), 2 * height);
        QCOMPARE(bitmap.u16(), quint16(1));
        QCOMPARE(int(bitmap.u16()), depth);
    }
    QVERIFY(reader.atEnd());
    QCOMPARE(found, expected);
    QCOMPARE(ids.size(), count);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (llvmRc().isEmpty()) {
        const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
        std::fprintf(stderr, "llvm-rc is missing (tools/deps.sh installs it)%s\n",
                     ci ? "" : ": skipped");
        return ci ? 1 : 77;
    }
    WinResourcesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winresources.moc"
