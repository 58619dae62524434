#pragma once
// Test side of the d3d8 double's script: creates the shared block, filled with the default
// adapter, and keeps it alive while the object lives. Tests change fields through ->.
#include "D3DScript.h"

#include <windows.h>

#include <vector>

class D3DScriptBlock
{
public:
    D3DScriptBlock();
    ~D3DScriptBlock();
    D3DScriptBlock(const D3DScriptBlock&) = delete;
    D3DScriptBlock& operator=(const D3DScriptBlock&) = delete;

    bool IsValid() const { return m_pScript != nullptr; }
    D3DScript* operator->() { return m_pScript; }
    D3DScript& operator*() { return *m_pScript; }

    // Replaces the mode list.
    void SetModes(const std::vector<D3DScriptMode>& modes);
    // The logged calls of one kind, in call order.
    std::vector<D3DScriptCall> Calls(D3DScriptCallKind kind) const;
    // Forgets the counters and the call log, keeping the adapter.
    void ClearLog();

private:
    HANDLE m_hMapping = nullptr;
    D3DScript* m_pScript = nullptr;
};
