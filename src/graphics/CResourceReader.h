#pragma once

#include <QByteArray>
#include <QIODevice>

// Feeds a picture decoder from the bytes of a loaded resource: each read
// gives what is wanted from the read position on, or only the rest when less
// remains, and 0 once every byte has been read.
class CResourceReader final : public QIODevice
{
public:
    explicit CResourceReader(const QByteArray& resource);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_resource.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_resource;
};
