#include "story/DiaryManager.h"

DiaryManager* DiaryManager::instance = nullptr;

DiaryManager* DiaryManager::getInstance() {
    if (!instance) instance = new DiaryManager();
    return instance;
}
void DiaryManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}
DiaryManager::DiaryManager() { DataInit(); }
void DiaryManager::DataInit() {}
void DiaryManager::InitDiary(rt::Layer*, int) {}
void DiaryManager::Empty() { NextPage(); }
void DiaryManager::NextPage() {
    if (closed == 0) Next();
}
void DiaryManager::Next() {}
void DiaryManager::Prev() {}
void DiaryManager::CloseDiary() {}
void DiaryManager::EXPUP(int) {}
void DiaryManager::doEventView(int) {}
void DiaryManager::CreateDiary() {}
void DiaryManager::CreateLevelUp() {}
void DiaryManager::releaseNodes() {}
stDiaryInfo* DiaryManager::currentEntry() const { return nullptr; }
int DiaryManager::pageCount() const { return 0; }
rt::Layer* DiaryManager::layerNode() const { return nullptr; }
