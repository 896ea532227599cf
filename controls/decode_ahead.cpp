#include "controls/decode_ahead.h"

#include <QThreadPool>
#include <memory>

std::shared_future<QImage> decodeAhead(const QString &resource)
{
    auto task = std::make_shared<std::packaged_task<QImage()>>([resource] { return QImage(resource); });
    std::shared_future<QImage> result = task->get_future().share();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}
