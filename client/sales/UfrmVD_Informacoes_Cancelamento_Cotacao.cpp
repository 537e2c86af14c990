/*
 * Fills a read-only dialog with the date, reason and justification of one cancelled quotation. The
 * constructor builds empty controls; the first show event then runs FormShow, which takes the
 * quotation's id from the window's properties and reads the row with one select. Registration
 * under the class name lets other windows open it without including its header.
 */
#include "client/sales/UfrmVD_Informacoes_Cancelamento_Cotacao.h"

#include "client/shell/Select_Generico.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLineEdit>
#include <QPlainTextEdit>

TfrmVD_Informacoes_Cancelamento_Cotacao::TfrmVD_Informacoes_Cancelamento_Cotacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Informacoes_Cancelamento_Cotacao"));
    setWindowTitle(QStringLiteral("Informações de Cancelamento de Cotação"));
    vx::FormBuilder form(this);
    edtData = form.field<QLineEdit>(QStringLiteral("Data:"), QStringLiteral("edtData"));
    edtData->setReadOnly(true);
    edtData->setFixedWidth(90);
    edtMotivo = form.field<QLineEdit>(QStringLiteral("Motivo:"), QStringLiteral("edtMotivo"));
    edtMotivo->setReadOnly(true);
    edtMotivo->setFixedWidth(320);
    memoJustificativa = form.field<QPlainTextEdit>(QStringLiteral("Justificativa:"), QStringLiteral("memoJustificativa"));
    memoJustificativa->setReadOnly(true);
    memoJustificativa->setFixedSize(420, 110);
}

void TfrmVD_Informacoes_Cancelamento_Cotacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog receives another show event after being hidden, so the flag limits the read to the
    // first one.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmVD_Informacoes_Cancelamento_Cotacao::FormShow()
{
    // Must come before the select is built, since the id goes into its Where.
    vx::takeProperty(this, "ID_Cotacao_Venda", ID_Cotacao_Venda);
    // The Left Join keeps the quotation's row when no reason matches, so the date and
    // justification still appear.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
        QStringLiteral("Select C.Data_Cancelamento, M.Descr_Motivo_Cancelamento, C.Justificativa_Cancelamento"
                       "  From VD_Cotacao C"
                       "  Left Join VD_Motivo_Cancelamento M On M.ID_Empresa = C.ID_Empresa"
                       "   And M.ID_Motivo_Cancelamento = C.ID_Motivo_Cancelamento"
                       " Where C.ID_Cotacao_Venda = ")
        + vx::sqlNumber(ID_Cotacao_Venda));
    // A reply shorter than the three selected columns leaves the controls blank and keeps the
    // indexes below in range.
    if (linha.size() < 3)
        return;
    const std::optional<QDateTime> data = vx::replyDateTime(linha[0]);
    edtData->setText(data ? vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), *data) : QString());
    edtMotivo->setText(linha[1]);
    memoJustificativa->setPlainText(linha[2]);
}

void registerWindows_UfrmVD_Informacoes_Cancelamento_Cotacao()
{
    vx::registerWindow<TfrmVD_Informacoes_Cancelamento_Cotacao>(QStringLiteral("TfrmVD_Informacoes_Cancelamento_Cotacao"));
}
