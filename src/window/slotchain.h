#pragma once

#include <QVarLengthArray>

#include <algorithm>
#include <initializer_list>

// The number-field slots that are running right now, outermost first, each by
// its field's parameter id. A setValue that changes a field runs that field's
// slot nested inside the caller, so a slot can tell which fields the change it
// handles is flowing from.
class SlotChain
{
public:
    // Marks one slot as running for as long as it lives.
    class Run
    {
    public:
        Run(SlotChain &chain, int id) : m_chain(chain) { m_chain.m_running.append(id); }
        ~Run() { m_chain.m_running.removeLast(); }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        SlotChain &m_chain;
    };

    // The slot that the change started in: the knitter's own edit, or the
    // field that a reset or another tab wrote; 0 while no slot runs.
    int outermost() const { return m_running.isEmpty() ? 0 : m_running.first(); }

    // Whether the slot of any of these fields is running anywhere up the chain.
    bool anyRunning(std::initializer_list<int> ids) const
    {
        return std::any_of(m_running.cbegin(), m_running.cend(), [ids](int running) {
            return std::find(ids.begin(), ids.end(), running) != ids.end();
        });
    }

private:
    QVarLengthArray<int, 16> m_running;
};
