#include "D3DCaps.h"

CD3DCaps* g_pD3DCaps = NULL;

namespace {

// Shader versions compare as whole words: the kind in the high half, then major.minor.
const DWORD kVertexShader11 = 0xFFFE0101;
const DWORD kPixelShader11 = 0xFFFF0101;

} // namespace

CD3DCaps::CD3DCaps(IDirect3D8* pD3D, IDirect3DDevice8* pDevice)
    : m_pD3D(pD3D), m_pDevice(pDevice), m_bVS11(0), m_bPS11(0), m_bTexPow2(0),
      m_bTexEqualSides(0), m_nMaxTextureWidth(0), m_nMaxTextureHeight(0)
{
    ZeroMemory(&m_caps, sizeof m_caps);
}

CD3DCaps::~CD3DCaps()
{
}

// When the device cannot tell its capabilities, the snapshot keeps offering nothing
// that depends on them: every flag and maximum stays 0.
BOOL CD3DCaps::ReadCaps()
{
    if (!m_pDevice || FAILED(m_pDevice->GetDeviceCaps(&m_caps))) {
        ZeroMemory(&m_caps, sizeof m_caps);
        return TRUE;
    }
    if (m_caps.VertexShaderVersion >= kVertexShader11)
        m_bVS11 = 1;
    if (m_caps.PixelShaderVersion >= kPixelShader11)
        m_bPS11 = 1;
    if (m_caps.TextureCaps & D3DPTEXTURECAPS_POW2)
        m_bTexPow2 = 1;
    if (m_caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY)
        m_bTexEqualSides = 1;
    m_nMaxTextureWidth = m_caps.MaxTextureWidth;
    m_nMaxTextureHeight = m_caps.MaxTextureHeight;
    return TRUE;
}
