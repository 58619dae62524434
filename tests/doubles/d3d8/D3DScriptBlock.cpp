/*
 * Creates or opens the named shared-memory block holding the D3DScript and resets it to the
 * default adapter. Tests get helpers to replace the mode list, filter the call log by kind and
 * clear the log. Every helper dereferences m_pScript, so each one needs the mapping to have
 * succeeded.
 */
#include "D3DScriptBlock.h"

D3DScriptBlock::D3DScriptBlock()
{
    m_hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                    sizeof(D3DScript), VDK_D3D_SCRIPT_NAME);
    if (!m_hMapping)
        return;
    m_pScript = static_cast<D3DScript*>(
        MapViewOfFile(m_hMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(D3DScript)));
    if (m_pScript)
        D3DScriptSetDefaults(m_pScript);
}

D3DScriptBlock::~D3DScriptBlock()
{
    if (m_pScript)
        UnmapViewOfFile(m_pScript);
    if (m_hMapping)
        CloseHandle(m_hMapping);
}

void D3DScriptBlock::SetModes(const std::vector<D3DScriptMode>& modes)
{
    m_pScript->modeCount = 0;
    for (const D3DScriptMode& mode : modes) {
        // Modes past kD3DScriptMaxModes are dropped, so modeCount never exceeds the array.
        if (m_pScript->modeCount == kD3DScriptMaxModes)
            break;
        m_pScript->modes[m_pScript->modeCount++] = mode;
    }
}

std::vector<D3DScriptCall> D3DScriptBlock::Calls(D3DScriptCallKind kind) const
{
    std::vector<D3DScriptCall> calls;
    // callCount keeps counting past the stored entries; for example, 70 logged calls yield only
    // the first 64 entries here.
    uint32_t kept = m_pScript->callCount < kD3DScriptMaxCalls ? m_pScript->callCount
                                                              : kD3DScriptMaxCalls;
    for (uint32_t i = 0; i < kept; ++i) {
        if (m_pScript->calls[i].kind == static_cast<uint32_t>(kind))
            calls.push_back(m_pScript->calls[i]);
    }
    return calls;
}

void D3DScriptBlock::ClearLog()
{
    // Resets the create counter as well, but leaves liveD3D, liveDevices and the other counters as
    // they are.
    m_pScript->createCount = 0;
    m_pScript->callCount = 0;
    memset(m_pScript->calls, 0, sizeof m_pScript->calls);
}
