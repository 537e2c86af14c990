/*
 * Asks for the reason and the justification of a quotation's cancellation and accepts only when
 * both are given. The constructor fills the combo box with the current company's reasons, and the
 * OK handler checks the input, stores it in fields and properties and closes. A dismissal leaves
 * those properties unset by this dialog.
 */
#include "client/sales/UfrmMotivo_Cancelamento_VD_Cotacao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmMotivo_Cancelamento_VD_Cotacao::TfrmMotivo_Cancelamento_VD_Cotacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmMotivo_Cancelamento_VD_Cotacao"));
    setWindowTitle(QStringLiteral("Cancelamento de Cotação"));
    vx::FormBuilder form(this);
    dblkpMotivo = form.field<QComboBox>(QStringLiteral("Motivo"), QStringLiteral("dblkpMotivo"));
    dblkpMotivo->setFixedWidth(320);
    memoJustificativa = form.field<QPlainTextEdit>(QStringLiteral("Justificativa"), QStringLiteral("memoJustificativa"));
    memoJustificativa->setFixedSize(420, 110);
    auto botoes = form.row();
    botoes.stretch();
    btnAprovGerencia = botoes.button(QStringLiteral("btnAprovGerencia"), QStringLiteral("OK"), [this] { btnAprovGerenciaClick(); });

    Abrir_Tabela(cdsVD_Motivo_Cancelamento, QStringLiteral("SVD"), QStringLiteral("dspVD_Motivo_Cancelamento"),
                 QStringLiteral("Select ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento From VD_Motivo_Cancelamento Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(" Order By Descr_Motivo_Cancelamento"));
    // The blank entry with id 0 is selected at first, so the user has to choose a reason actively:
    // OK refuses 0.
    dblkpMotivo->addItem(QString(), 0);
    for (cdsVD_Motivo_Cancelamento.first(); !cdsVD_Motivo_Cancelamento.eof(); cdsVD_Motivo_Cancelamento.next())
        dblkpMotivo->addItem(cdsVD_Motivo_Cancelamento.fieldByName(QStringLiteral("Descr_Motivo_Cancelamento"))->asString(),
                             cdsVD_Motivo_Cancelamento.fieldByName(QStringLiteral("ID_Motivo_Cancelamento"))->asInteger());
}

// Both answers are required. With reason 5 and a text of three blanks, the trimmed text is empty,
// so the message appears and the dialog stays open with its input intact.
void TfrmMotivo_Cancelamento_VD_Cotacao::btnAprovGerenciaClick()
{
    const int motivo = dblkpMotivo->currentData().toInt();
    // A justification of blanks is no justification.
    if (motivo <= 0 || memoJustificativa->toPlainText().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo e justificativa!"));
        return;
    }
    ID_Motivo_Cancelamento_Selecionado = motivo;
    // Trimming serves just the check above; the text is kept as typed, with outer blanks and line
    // breaks.
    Justificativa_Cancelamento_Selecionado = memoJustificativa->toPlainText();
    // The results must be in place before accept, which ends the dialog and notifies its
    // listeners.
    setProperty("ID_Motivo_Cancelamento_Selecionado", motivo);
    setProperty("Justificativa_Cancelamento_Selecionado", Justificativa_Cancelamento_Selecionado);
    accept();
}

void registerWindows_UfrmMotivo_Cancelamento_VD_Cotacao()
{
    vx::registerWindow<TfrmMotivo_Cancelamento_VD_Cotacao>(QStringLiteral("TfrmMotivo_Cancelamento_VD_Cotacao"));
}
