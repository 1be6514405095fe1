// The constants of the Windows version-information header that the resource
// script resources/loverta.rc uses, with the values that Microsoft documents
// for them, so that the script compiles where the Windows headers are missing
// (tst_winresources). A Windows build uses the platform's own header.
#ifndef LOVERTA_TEST_WINVER_H
#define LOVERTA_TEST_WINVER_H

// The resource id of the version block.
#define VS_VERSION_INFO 1

// VS_FIXEDFILEINFO: every defined bit of dwFileFlags is valid; the file runs
// on 32-bit Windows of the NT line; it is an application, of no subtype.
#define VS_FFI_FILEFLAGSMASK 0x3F
#define VOS_NT_WINDOWS32 0x40004
#define VFT_APP 1
#define VFT2_UNKNOWN 0

#endif
