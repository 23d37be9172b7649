#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "app/core/singleton.h"
#include "program/image/programlayout.h"

namespace MurakRobot {

// The pendant's copy of the controller's program area: the variable store and its image, the
// code blocks of the threads and the two digests, written to and read back from register area
// 136. The GUI thread and the update thread's periodic re-read share the store: one lock
// guards every access to it and is never held across a register exchange.
// Appends the element images in order.
void joinElementImages(const std::vector<QByteArray>& images, QByteArray& out);

class Program : public Singleton<Program> {
public:
    Program();
    virtual ~Program();

    // ---- Variable store and image ----

    // One instance per element record size; the element images are joined in order.
    template <std::size_t N>
    int storeVar(const VarHeader& header, const std::vector<std::array<std::uint8_t, N>>& elements) {
        static_assert(N == 2 || N == 4 || N == 8 || N == 12 || N == 16 || N == 22 || N == 24 || N == 26 ||
                          N == 28 || N == 32 || N == 40 || N == 60 || N == 64,
                      "no type code has elements of this size");
        QByteArray image;
        image.reserve(static_cast<int>(N * elements.size()));
        for (const auto& element : elements) {
            image.append(reinterpret_cast<const char*>(element.data()), static_cast<int>(N));
        }
        return storeRecord(header, image, !elements.empty());
    }
    // The same over element images as encodeValue builds them.
    int storeVar(const VarHeader& header, const QList<QByteArray>& elements);
    // The hand-over of one variable from its file: a new record is stored; a stored Int, Float,
    // Bool, DO or DI record is kept while its size holds (the controller owns those live values),
    // any other is replaced. 50002 for an empty name or no element image.
    int setVarRecord(const VarHeader& header, const std::vector<QByteArray>& images);
    int clearVarType(int type);
    bool removeVars(int type, const NameSet& names);
    NameSet getVarNames(int type) const;
    static NameSet diffVarNames(const NameSet& first, const NameSet& second);
    VarMap getVarMap(int type) const;
    int getVar(int type, const QByteArray& name, const std::vector<int>& indices, VarHeader& header,
               QByteArray& image) const;
    static bool isVarSizeChanged(const VarHeader& header, int size);
    int setTypeEntry(int type, const TypeEntry& entry);
    int updateTypeEntry(int type, std::uint32_t count, std::uint32_t offset, std::uint32_t size);
    TypeEntry typeEntry(int type) const;
    bool RecaculateVarOffset();
    void buildVarImage(QByteArray& out) const;
    void buildVarRecords(QByteArray& out) const;
    std::uint32_t varImageSize() const;
    // The bytes the last RecaculateVarOffset found the image to need, also when it did not fit.
    std::uint64_t requiredImageBytes() const;
    int syncVarToPLC();
    int getVarStartAddr(int type, const QByteArray& name, std::uint32_t& reg) const;
    int writeVarToPLC(int type, const QByteArray& name, const QByteArray& image);
    // Writes only the given elements (by position, each one element image) into the variable's
    // record, leaving every other element as the controller holds it. 50002 for a position past
    // the controller's elements or an image of another size; nothing is written then.
    int writeVarElementsToPLC(int type, const QByteArray& name, const std::map<int, QByteArray>& elements);
    int readVarFromPLC(int type, const QByteArray& name, VarHeader& header, QByteArray& image);

    // ---- Digests ----
    static QString md5Hex(const QByteArray& bytes);
    bool checkMD5(std::uint32_t reg, const QString& expected);
    bool syncVarMD5(const QByteArray& text, bool write);
    void chearMD5Var();
    QString varDigest() const;
    QString codeDigest() const;

    // ---- Value images ----
    // `badField`, when given, tells which field a refusal is for: its position, or -1 when the
    // element as a whole is refused (the field count or the type code).
    static int encodeValue(int type, const QStringList& fields, QByteArray& out, int* badField = nullptr);
    template <std::size_t N>
    static void toBytes(const std::array<std::uint8_t, N>& record, QByteArray& out) {
        static_assert(N == 2 || N == 8 || N == 12 || N == 16 || N == 22 || N == 24 || N == 26 || N == 28 ||
                          N == 32 || N == 40 || N == 60 || N == 64 || N == 280,
                      "not a record of the program area");
        out = QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<int>(N));
    }
    // Bytes of one element of the type code; 0 for a code above 22.
    static int elementSize(int type);
    // The field texts of one element image, read as if zero-filled to the code's size; false
    // (and no texts) for a code without a readable layout (8, 9, 10, above 22).
    static bool decodeElement(int type, const QByteArray& element, QStringList& texts);

    // ---- I/O words ----
    int GetIOValue(int type, const QByteArray& name, bool& on);
    int SetIOValue(int type, const QByteArray& name, bool on);
    // As SetIOValue, the write handed to the link thread (see ProgramLink::postWord): the checks
    // and the result codes are the same, reported through done on the link thread.
    bool postIOValue(int type, const QByteArray& name, bool on, std::function<void(int result)> done);
    // Writes the negation of the value word as the controller holds it, read and written on the
    // link thread; done gets the result and the value written.
    bool postIOToggle(int type, const QByteArray& name, std::function<void(int result, bool on)> done);
    // Whether the variable of that type code is in the image, logging why not.
    bool knows(int type, const QByteArray& name) const;
    int setIOFunc(int type, const QByteArray& name, std::uint16_t function);
    int setIORemark(int type, const QByteArray& name, const QString& text);
    int setDISim(int type, const QByteArray& name, bool on);

    // ---- Code area ----
    void clearCode();
    int setCodeEntry(const QString& name, int slot, std::uint16_t type, std::uint16_t runTime,
                     std::uint16_t enable, const std::vector<ModuleEntry>& modules, const QByteArray& text);
    std::vector<QByteArray> buildCodeBlocks() const;
    bool isCodeSynced();
    int SyncCodeToPLC();
    int chearMD5Code(const std::map<int, ThreadSyncInfo>& threads);
    // Reads the five code blocks back. A header that lies about its text (a block size past it, a
    // line count or a module's lines it cannot hold) refuses the whole area: the blocks held stay,
    // and fault names what is wrong.
    int loadCodeFromPLC(QString* fault = nullptr);
    bool getThreadNames(QStringList& names) const;
    bool getThreadName(int slot, QString& name) const;
    bool getThreadInfo(const QString& thread, std::uint16_t& type, std::uint16_t& runTime,
                       std::uint16_t& enable) const;
    bool getModuleNames(const QString& thread, QStringList& names) const;
    bool findModule(const QString& thread, const QString& module, int& slot, int& firstLine,
                    int& lastLine) const;
    bool getModuleCode(const QString& thread, const QString& module, QByteArray& text) const;

    // ---- Read-back ----
    void setAutoSync(bool on);
    bool isAutoSync() const;
    // Reads the controller's variable image, its size word first.
    int loadFromPLC();
    // The same for an image of the size its size word gave the caller, who read it beforehand.
    int loadFromPLC(std::uint32_t size);
    // The image's size word as the controller holds it; 0 when it cannot be read.
    std::uint32_t readSizeWord();
    int readTypeTable();
    int readVarImage();
    int parseVarImage(const QByteArray& bytes);
    // What the last read of the variable image found wrong with it (its records against the type
    // table and the size word); empty when it was whole.
    QString varImageFault() const;
    bool hasVarImage();
    // Reads the image in the background (see loadFromPLCInBackground) when none is held yet;
    // done as there. False when nothing was started.
    bool ensureVarsLoaded(std::function<void(int result)> done = {});
    // Reads the controller's variable image as loadFromPLC does, on a thread of its own, so that
    // no screen waits for the many requests it takes; done runs on that thread with the result.
    // While one such read runs no second one starts: false then, and done is not called.
    bool loadFromPLCInBackground(std::function<void(int result)> done);
    bool backgroundReadRunning() const { return backgroundRead_.load(); }
    // Waits for the background read to end (at shut-down the link is cut first, so its
    // remaining requests fail at once).
    void joinBackgroundRead();

    int typeCount() const;
    int recordCount() const;

private:
    int storeRecord(const VarHeader& header, const QByteArray& image, bool hasElements);
    void appendRecords(QByteArray& out) const;  // with the lock held
    // Locates the record and reads its header from the controller; 50002 when it names another.
    int readRecordHeader(int type, const QByteArray& name, std::uint32_t& reg, QByteArray& header,
                         const char* caller) const;
    int ioRegister(int type, const QByteArray& name, std::uint32_t offset, std::uint32_t& reg) const;
    // loadFromPLC's work, with imageTransfer_ held.
    int loadImage(std::uint32_t size);

    // One read or write of the whole variable image at a time: the background read beside a
    // load or a download would clear the type table and autoSync_ under the other's feet.
    std::mutex imageTransfer_;
    std::mutex readerMutex_;  // guards reader_
    std::thread reader_;
    std::atomic<bool> backgroundRead_{false};

    mutable QMutex mutex_;  // guards every member below

    std::map<int, TypeEntry> typeTable_;
    std::map<int, VarMap> m_varTypeString;
    std::uint32_t varImageSize_ = 0;
    std::uint64_t requiredImageBytes_ = 0;
    QString md5Code_;
    QString md5Var_;
    std::map<int, QByteArray> codeText_;
    std::map<int, CodeBlockHeader> codeInfo_;
    bool autoSync_ = false;
    QString varImageFault_;
};

}  // namespace MurakRobot
