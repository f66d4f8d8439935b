/*
 * Runs the lookup as a task, started before the first frame or by LocalizeText, and stops it when
 * the component is disabled.
 */
#include "content/LocalizeItem.h"

#include "content/LocalizationText.h"

void LocalizeItem::OnCreated() {
    itemText = GetObject().GetComponent<host::TextWidget>();
}

void LocalizeItem::OnBeforeFirstFrame() {
    StartTask(LocalizeTask());
}

void LocalizeItem::LocalizeText() {
    StartTask(LocalizeTask());
}

void LocalizeItem::OnDisabled() {
    StopAllTasks();
}

HOST_COMPONENT(LocalizeItem);

host::Task LocalizeItem::LocalizeTask() {
    co_await host::NextFrame();
    // The widget is fetched after the wait, since it may have gone in the meantime.
    if (host::TextWidget* text = itemText.Get()) text->text = LocalizationText::GetText(text->text);
}
