#include "CResourceReader.h"

#include <algorithm>
#include <cstring>

CResourceReader::CResourceReader(const QByteArray& resource) : m_resource(resource)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CResourceReader::readData(char* data, qint64 maxSize)
{
    // The position never passes the end, so what remains is never negative
    // and a request of any size is cut to it.
    const qint64 position = pos();
    const qint64 n = std::clamp<qint64>(maxSize, 0, m_resource.size() - position);
    std::memcpy(data, m_resource.constData() + position, size_t(n));
    return n;
}

qint64 CResourceReader::writeData(const char* /*data*/, qint64 /*size*/)
{
    return -1;
}
