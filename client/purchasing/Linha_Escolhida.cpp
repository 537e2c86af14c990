#include "client/purchasing/Linha_Escolhida.h"

#include <QVariant>

void Deixar_Linha_Escolhida(QObject &janela, const vx::ClientDataSet &dataSet)
{
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const vx::Field *f = dataSet.field(i);
        const QByteArray nome = f->fieldName().toLatin1();
        if (f->isNull())
            janela.setProperty(nome.constData(), QVariant());
        else if (f->dataType() == vx::FieldType::BCD)
            janela.setProperty(nome.constData(), f->asDecimal().toString(f->scale()));
        else if (f->dataType() == vx::FieldType::Integer)
            janela.setProperty(nome.constData(), int(f->asInteger()));
        else
            janela.setProperty(nome.constData(), f->asString());
    }
}
