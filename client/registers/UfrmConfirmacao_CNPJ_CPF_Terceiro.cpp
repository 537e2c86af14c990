/*
 * Asks for a document number and hands its digits to the opener. On show, FormShow reads the
 * person type and adapts the caption and mask; confirming stores the digits and closes. The result
 * is published as a property in done, so it is there however the dialog is closed.
 */
#include "client/registers/UfrmConfirmacao_CNPJ_CPF_Terceiro.h"

#include "client/registers/Tipo_de_Pessoa.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmConfirmacao_CNPJ_CPF_Terceiro::TfrmConfirmacao_CNPJ_CPF_Terceiro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConfirmacao_CNPJ_CPF_Terceiro"));
    setWindowTitle(QStringLiteral("Confirmação CNPJ/CPF do Cliente/Fornecedor selecionado"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    vx::FormBuilder form(this);
    edtCNPJ_CPF = form.field(QStringLiteral("CNPJ"), QStringLiteral("edtCNPJ_CPF"), new QLineEdit);
    // A full CNPJ with its punctuation, 99.999.999/9999-99, takes 18 characters.
    edtCNPJ_CPF->setMaxLength(18);
    // The builder returns the edit alone, so its caption is found through the buddy link. The line
    // after the loop depends on that link existing.
    for (QLabel *rotulo : findChildren<QLabel *>())
        if (rotulo->buddy() == edtCNPJ_CPF)
            lblCNPJ_CPF = rotulo;
    lblCNPJ_CPF->setObjectName(QStringLiteral("lblCNPJ_CPF"));
    auto botoes = form.row();
    btnConfirmar = botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"), [this] { btnConfirmarClick(); });
    btnConfirmar->setDefault(true);
}

void TfrmConfirmacao_CNPJ_CPF_Terceiro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // running FormShow then would empty what was typed.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmConfirmacao_CNPJ_CPF_Terceiro::FormShow()
{
    // The type must be read first, since it decides the caption and mask: "F" gives CPF.
    vx::takeProperty(this, "Tipo_de_Pessoa", Tipo_de_Pessoa);
    Aplicar_Documento(Tipo_de_Pessoa, lblCNPJ_CPF, edtCNPJ_CPF);
    edtCNPJ_CPF->setFocus();
}

void TfrmConfirmacao_CNPJ_CPF_Terceiro::btnConfirmarClick()
{
    const QString digitos = Digitos_Documento(edtCNPJ_CPF);
    if (digitos.isEmpty()) {
        // The caption follows the person type, so the message reads "Informe o CPF!" or "Informe o
        // CNPJ!".
        vx::information(QStringLiteral("Informe o ") + lblCNPJ_CPF->text() + QStringLiteral("!"));
        edtCNPJ_CPF->setFocus();
        return;
    }
    CNPJ_CPF_Informado = digitos;
    accept();
}

void TfrmConfirmacao_CNPJ_CPF_Terceiro::done(int result)
{
    // Without a confirmation this publishes the value the member already had.
    setProperty("CNPJ_CPF_Informado", CNPJ_CPF_Informado);
    QDialog::done(result);
}

void registerWindows_UfrmConfirmacao_CNPJ_CPF_Terceiro()
{
    vx::registerWindow<TfrmConfirmacao_CNPJ_CPF_Terceiro>(QStringLiteral("TfrmConfirmacao_CNPJ_CPF_Terceiro"));
}
