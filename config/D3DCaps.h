#pragma once
// The few capabilities of the Direct3D test device that decide which options the pages
// offer, read once per run. The interfaces belong to the probe, which outlives this object.
#include <windows.h>
#include <d3d8.h>

#include "D3DObject.h"

class CD3DCaps : public CD3DObject
{
public:
    CD3DCaps(IDirect3D8* pD3D, IDirect3DDevice8* pDevice);
    virtual ~CD3DCaps();

    BOOL ReadCaps();

    IDirect3D8* m_pD3D;          // not owned
    IDirect3DDevice8* m_pDevice; // not owned
    D3DCAPS8 m_caps;
    BYTE m_bVS11;           // vertex shader 1.1 or later
    BYTE m_bPS11;           // pixel shader 1.1 or later
    BYTE m_bTexPow2;        // texture sides must be powers of two
    BYTE m_bTexEqualSides;  // textures must be square
    UINT m_nMaxTextureWidth;
    UINT m_nMaxTextureHeight;

private:
    CD3DCaps(const CD3DCaps&);
    CD3DCaps& operator=(const CD3DCaps&);
};

// The snapshot while the main dialog holds an accepted probe; NULL otherwise.
extern CD3DCaps* g_pD3DCaps;
