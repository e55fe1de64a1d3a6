#include "app/document/DocumentImages.h"

DocumentImages::DocumentImages() : m_legacy(std::make_unique<LegacyDataImage>()) {
    ResetRadioImage(m_working.Image());
}

bool DocumentImages::DiffersFromReference() const {
    return CompareRadioImages(m_working.Image(), m_reference.Image(), 1) != 0;
}

void DocumentImages::TakeReference() {
    CopyRadioImage(m_reference.Image(), m_working.Image());
}

void DocumentImages::SetWorking(const RadioDataImage* source) {
    CopyRadioImage(m_working.Image(), source);
    ++m_content;
}
