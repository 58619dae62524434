#pragma once
// Empty base of the objects built on the Direct3D probe's interfaces.
class CD3DObject
{
public:
    virtual ~CD3DObject() {}
};
