#pragma once

#include <QString>
#include <QStringList>

// The public hosts the client reaches (DoH resolvers, connectivity check, rule sets, IP
// geolocation, map tiles, chat, the ECH preset), from the brand file's "endpoints" object.
namespace ovelin::endpoints {

// A string value; empty when absent.
QString value(const QString& key);
// A list value (a string counts as a one-item list); empty when absent.
QStringList list(const QString& key);

// Tests point a key elsewhere (a loopback server); `resetForTest` restores the brand.
void setForTest(const QString& key, const QString& value);
void setListForTest(const QString& key, const QStringList& values);
void resetForTest();

} // namespace ovelin::endpoints
