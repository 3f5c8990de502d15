// SPDX-License-Identifier: MIT
#include "platform/drawing/PaintingThreads.h"

#include <QThreadPool>

namespace platform {

void KeepPaintingThreadsFewAndWaiting()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(2);
    pool->setExpiryTimeout(-1);
}

}  // namespace platform
