/*
 * Passes UTF-8 names to fopen unchanged; its "x" refuses an existing file.
 */
#include "key/FileName.h"

std::FILE* OpenForWriting(const std::string& name, FileCreation creation)
{
    return std::fopen(name.c_str(), creation == FileCreation::NewOnly ? "wbx" : "wb");
}

std::string NarrowName(const std::string& name)
{
    return name;
}
