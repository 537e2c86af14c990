/*
 * Builds a captioned line edit through the form builder and makes it read-only before returning
 * it.
 */
#include "client/production/Producao_Formulario.h"

#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>

QLineEdit *Caixa_Somente_Leitura(vx::FormBuilder &Linha, const QString &Legenda, const QString &Nome)
{
    auto *edit = Linha.field<QLineEdit>(Legenda, Nome);
    edit->setReadOnly(true);
    return edit;
}
