/*
 * Handles the choice between a natural and a legal person and the document number that goes with
 * it. The combo's text becomes "F" or "J", that letter picks the label and mask, and
 * Digitos_Documento takes the bare digits back out.
 */
#include "client/registers/Tipo_de_Pessoa.h"

#include "platform/format/EditMask.h"
#include "platform/widgets/FormBuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Anything but "F", even an empty text, gets the 14-digit CNPJ; "F" gets the 11-digit CPF.
Documento_Pessoa Documento_do_Tipo_de_Pessoa(const QString &Tipo_de_Pessoa)
{
    if (Tipo_de_Pessoa == QLatin1String("F"))
        return {QStringLiteral("CPF"), QStringLiteral("999.999.999-99;0;_")};
    return {QStringLiteral("CNPJ"), QStringLiteral("99.999.999/9999-99;0;_")};
}

// The text compared must stay equal to the item added in Adicionar_Linha_Documento, otherwise
// every choice becomes "J".
QString Tipo_de_Pessoa_Escolhido(const QComboBox *Combo)
{
    return Combo->currentText() == QStringLiteral("Física") ? QStringLiteral("F") : QStringLiteral("J");
}

void Aplicar_Documento(const QString &Tipo_de_Pessoa, QLabel *Rotulo, QLineEdit *Edit)
{
    const Documento_Pessoa doc = Documento_do_Tipo_de_Pessoa(Tipo_de_Pessoa);
    Rotulo->setText(doc.Rotulo);
    Edit->setInputMask(vx::EditMask(doc.Mascara).qtInputMask());
    // Digits typed for one document must not stay under the other's mask.
    Edit->clear();
}

// "111.222.333-44" gives "11122233344"; a half-typed number gives just the digits present, so its
// length still needs checking.
QString Digitos_Documento(const QLineEdit *Edit)
{
    QString digitos;
    for (const QChar c : Edit->text())
        if (c.isDigit())
            digitos += c;
    return digitos;
}

Linha_Documento Adicionar_Linha_Documento(vx::FormBuilder &Linha)
{
    Linha_Documento linha;
    linha.cboTipo_de_Pessoa = Linha.field(QStringLiteral("Pessoa"), QStringLiteral("cboTipo_de_Pessoa"), new QComboBox);
    linha.cboTipo_de_Pessoa->addItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    // Index 1 is "Jurídica", matching the "CNPJ" label below; the mask is left to
    // Aplicar_Documento.
    linha.cboTipo_de_Pessoa->setCurrentIndex(1);
    linha.edtCNPJ_CPF = Linha.field(QStringLiteral("CNPJ"), QStringLiteral("edtCNPJ_CPF"), new QLineEdit);
    // The label is found as the box's buddy, so this relies on field() having linked the two
    // inside the same window.
    for (QLabel *rotulo : Linha.container()->window()->findChildren<QLabel *>())
        if (rotulo->buddy() == linha.edtCNPJ_CPF)
            linha.lblCNPJ_CPF = rotulo;
    linha.lblCNPJ_CPF->setObjectName(QStringLiteral("lblCNPJ_CPF"));
    return linha;
}
