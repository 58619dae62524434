#pragma once
// The Media Center registration file as the program embeds it, with a run value.
#include <string>

inline std::string RegistrationFile(const std::string& run)
{
    return "<application\r\n"
           "\ttitle=\"VELDRAKE\"\r\n"
           "\tid=\"{6A41C2E0-73D5-4B8E-9F10-2C5B7E3D9A64}\"\r\n"
           "\tcompanyName=\"MORLAN TAVET CO., LTD.\" >\r\n"
           "\r\n"
           "\t<entrypoint\r\n"
           "\t\tid=\"{6A41C2E0-73D5-4B8E-9F10-2C5B7E3D9A64}\"\r\n"
           "\t\ttitle=\"VELDRAKE\"\r\n"
           "\t\trun=\"" + run + "\"\r\n"
           "\t\timageUrl=\"VDK.PNG\">\r\n"
           "\t\t\t<category category=\"More Programs\"/>\r\n"
           "\t</entrypoint>\r\n"
           "</application>\r\n";
}
