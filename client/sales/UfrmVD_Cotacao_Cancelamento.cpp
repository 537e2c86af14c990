// The quotation window's cancellation: "Cancelar" with its reason dialog and the server's
// "cancelar_vd_cotacao", and the toolbar's view of a cancelled quotation.

#include "client/sales/UfrmVD_Cotacao.h"

#include "client/sales/Controles_Vendas.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

// The quotation's number is taken from the current row and handed to Cancelar_Cotacao_Venda. The
// list is reloaded only when that returns true, so a cancellation that did not go through leaves
// the rows and the position as they were.
void TfrmVD_Cotacao::btnCancelar_VD_CotacaoClick()
{
    // Campo reads the current row, and a closed or empty dataset has none.
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    if (Cancelar_Cotacao_Venda(this, int(Campo("ID_Cotacao_Venda")->asInteger())))
        Abrir_Cotacoes(false);
}

void TfrmVD_Cotacao::btnMotivo_CancelamentoClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    // The dialog does no lookup of its own for these values: each is copied in before showModal,
    // and it lives only until this method returns.
    TfrmMotivo_de_Cancelamento informacoes(this);
    informacoes.Identificador_Processo = QStringLiteral("Cotação de Vendas: ") + Campo("ID_Cotacao_Venda")->asString();
    const vx::Field *data = Campo("Data_Cancelamento");
    // A null date is passed as an empty text instead of being formatted as a date.
    informacoes.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    // The quotation row holds only the reason's number. Its text is looked up by company and
    // number together, so the same number under another company is not matched.
    informacoes.Motivo_Cancelamento = Select_Generico_Valor_SVD(
        QStringLiteral("Select Descr_Motivo_Cancelamento From VD_Motivo_Cancelamento Where ID_Empresa = %1 and ID_Motivo_Cancelamento = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Motivo_Cancelamento")->asInteger())));
    informacoes.Justificativa_Cancelamento = Campo("Justificativa_Cancelamento")->asString();
    informacoes.ID_Entidade_Resp_Cancelamento = int(Campo("ID_Resp_Cancelamento")->asInteger());
    vx::showModal(informacoes);
}
