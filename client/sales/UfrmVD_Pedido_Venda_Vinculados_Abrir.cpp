// The sales order window's openers of the linked orders and of the cost estimate, and when it
// offers the estimate.

#include "client/sales/UfrmCU_VD_Pedido.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Vinculados.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"

#include <QLineEdit>
#include <QPushButton>

// Does nothing without a positive order number or while Editando() holds. The inputs are written
// straight into the window before it is shown, because it loads its list on showing; the
// registry's properties are not needed here.
void TfrmVD_Pedido_Venda::btnPedidos_VinculadosClick()
{
    if (Campo_Pedido("ID_Pedido_Venda") <= 0 || Editando())
        return;
    // Statuses 5 to 8 and 10 give a read-only window whatever the permission, while 9 does so only
    // without it. Status 4 therefore opens for changes, as does 9 for a user with the permission.
    const int status = Retornar_Status_Pedido_Venda();
    TfrmVD_Pedido_Venda_Vinculados janela(this);
    // Closed orders, and approved ones for whom may not change them, are only looked at.
    janela.ReadOnly = (status >= 5 && status <= 8) || status == 10 || (status == 9 && !Possui_Permissao_para_Alteracao_de_PV_Aprovados);
    janela.FID_Terceiro = int(Campo_Pedido("ID_Terceiro"));
    janela.editID_Pedido_Venda->setText(dbedID_Pedido_Venda->text());
    janela.edtTerceiro_Vinculados->setText(edtTerceiro->text());
    vx::showModal(janela);
}

void TfrmVD_Pedido_Venda::btnExibir_Estimativas_de_Custos_do_PVClick()
{
    TfrmCU_VD_Pedido janela(this);
    janela.ID_Pedido_Venda = int(Campo_Pedido("ID_Pedido_Venda"));
    janela.Quantidade_Total_Pedida = rxCalcTotalQtde->value();
    janela.ID_Responsavel_Frete = int(Campo_Pedido("ID_Responsavel_Frete"));
    vx::showModal(janela);
}

// Hides the button for an order without a positive number and for types 6 and 8, even from a user
// with director-level approval.
void TfrmVD_Pedido_Venda::Exibir_Botao_Estimativa_de_Custo()
{
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    bool exibir = false;
    if (Campo_Pedido("ID_Pedido_Venda") > 0 && tipo != 6 && tipo != 8) {
        // Being named as the approver is not enough: a null date means that approval was not
        // given, so the button stays hidden from that user.
        const auto aprovado = [this](const char *Data) {
            return !cdsVD_Pedido.fieldByName(QString::fromLatin1(Data))->isNull();
        };
        const qint64 usuario = frmMain->Entidade_Atual;
        exibir = Permite_Aprovacao_PV_Nivel_Diretoria
                 || (usuario == Campo_Pedido("ID_Resp_Aprovacao_Gerencia") && aprovado("Data_Aprovacao_Gerencia"))
                 || (usuario == Campo_Pedido("ID_Resp_Aprovacao_Diretoria") && aprovado("Data_Aprovacao_Diretoria"));
    }
    btnExibir_Estimativas_de_Custos_do_PV->setVisible(exibir);
}
