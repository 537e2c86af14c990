/*
 * Asks why an invoice is being cancelled or annulled and leaves the answer for the window that
 * opened it. Both confirming buttons go through Confirmar, which refuses a blank or short reason
 * and otherwise records the kind and accepts. Accepting and rejecting both end in done, which
 * copies the fields into dynamic properties for callers that know the dialog by name alone.
 */
#include "client/invoicing/UfrmFA_Motivo_Cancelamento_NF.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A reason shorter than this, blanks around it not counted, says too little.
const int Tamanho_Minimo_Motivo = 15;

} // namespace

TfrmFA_Motivo_Cancelamento_NF::TfrmFA_Motivo_Cancelamento_NF(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Motivo_Cancelamento_NF"));
    setWindowTitle(QStringLiteral("Motivo do Cancelamento da Nota Fiscal"));
    // These flags leave the title bar without a close button, so the mouse can leave the dialog
    // only through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(QStringLiteral("Motivo:"));
    layout->addWidget(rotulo);
    edtMotivo_Cancelamento_NF = new QLineEdit;
    edtMotivo_Cancelamento_NF->setObjectName(QStringLiteral("edtMotivo_Cancelamento_NF"));
    // Equals the size of the Motivo_Cancelamento_NF field of the invoice dataset, so an accepted
    // reason fits there.
    edtMotivo_Cancelamento_NF->setMaxLength(100);
    edtMotivo_Cancelamento_NF->setMinimumWidth(edtMotivo_Cancelamento_NF->fontMetrics().averageCharWidth() * 80);
    rotulo->setBuddy(edtMotivo_Cancelamento_NF);
    layout->addWidget(edtMotivo_Cancelamento_NF);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    auto botao = [&](const char *nome, const char *texto, void (TfrmFA_Motivo_Cancelamento_NF::*clique)()) {
        auto *b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        // Without this, Enter in the edit would press one of the buttons, and an invoice could be
        // cancelled by a key meant to end the typing.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, clique] { vx::guarded([&] { (this->*clique)(); }); });
        botoes->addWidget(b);
        return b;
    };
    btnCancelar = botao("btnCancelar", "&Cancelar", &TfrmFA_Motivo_Cancelamento_NF::btnCancelarClick);
    btnSair = botao("btnSair", "&Sair", &TfrmFA_Motivo_Cancelamento_NF::btnSairClick);
    btnAnular = botao("btnAnular", "&Anular", &TfrmFA_Motivo_Cancelamento_NF::btnAnularClick);
    layout->addLayout(botoes);
}

void TfrmFA_Motivo_Cancelamento_NF::Confirmar(TTipo_Cancelamento Tipo, const QString &Mensagem_Vazio)
{
    // Blanks around the text do not count: "  Erro de valor  " leaves 13 characters and is
    // refused. The message below spells out 15, so it must change with Tamanho_Minimo_Motivo.
    const QString motivo = edtMotivo_Cancelamento_NF->text().trimmed();
    if (motivo.isEmpty()) {
        vx::information(Mensagem_Vazio);
        edtMotivo_Cancelamento_NF->setFocus();
        return;
    }
    if (motivo.size() < Tamanho_Minimo_Motivo) {
        vx::information(QStringLiteral("A motivo do cancelamento deve ser mais detalhado, possuindo no mínimo 15 caracteres!!!"));
        edtMotivo_Cancelamento_NF->setFocus();
        return;
    }
    // Both fields must be set before accept, which calls done, where they are copied to the
    // properties.
    Motivo_Informado = true;
    Tipo_Cancelamento = Tipo;
    accept();
}

void TfrmFA_Motivo_Cancelamento_NF::btnCancelarClick()
{
    Confirmar(TTipo_Cancelamento::tcCancelamento, QStringLiteral("É obrigatório informar o motivo do cancelamento."));
}

void TfrmFA_Motivo_Cancelamento_NF::btnAnularClick()
{
    // The company is tested before the reason, so nobody is asked for a text that could not be
    // used.
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Empresa que possui processamento de NF Eletrônica, não permite a Anulação de Notas Fiscais!"));
        return;
    }
    Confirmar(TTipo_Cancelamento::tcAnulacao, QStringLiteral("É obrigatório informar o motivo da Anulação."));
}

void TfrmFA_Motivo_Cancelamento_NF::btnSairClick()
{
    Motivo_Informado = false;
    reject();
}

void TfrmFA_Motivo_Cancelamento_NF::done(int result)
{
    // The properties are written before the base closes the dialog, so they are ready when the
    // caller goes on. The text is left even after a refusal to confirm, hence Motivo_Informado has
    // to be read first.
    setProperty("Motivo_Informado", Motivo_Informado);
    setProperty("Tipo_Cancelamento", Tipo_Cancelamento == TTipo_Cancelamento::tcAnulacao ? 1 : 0);
    setProperty("Motivo_Cancelamento_NF", edtMotivo_Cancelamento_NF->text().trimmed());
    QDialog::done(result);
}

void registerWindows_UfrmFA_Motivo_Cancelamento_NF()
{
    vx::registerWindow<TfrmFA_Motivo_Cancelamento_NF>(QStringLiteral("TfrmFA_Motivo_Cancelamento_NF"));
}
