#pragma once
// TfrmPR_Ordem_Separacao ("Cadastro de Ordem de Separação"): the separation orders of one
// sales order each. The planner who includes an order (behaviour 23) fills it with items and
// finalises it (status 2), handing it to the warehouse; a user with behaviour 24 concludes it
// once every item is separated (status 3: the server moves the lots into the ready-material
// warehouse and creates the expedition orders), and the labels of its lots are printed; a
// user with behaviour 50 may reverse a conclusion (status 4). Opened from the menu it lists
// the user's own open orders; given ID_OS_a_Retornar (a property of that name too) it shows
// that order alone and, unless Nao_Mostrar_Item_Ordem_Separacao, opens its item window at once
// on the delivery given by ID_Pedido_Venda_Item and Data_Entrega_Item_PV.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBGrid;
}

class TfrmPR_Ordem_Separacao : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Separacao(QWidget *owner = nullptr);

    // ---- Public fields (or properties of the same names, read when the window is shown) ----
    int ID_OS_a_Retornar = 0;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    bool Nao_Mostrar_Item_Ordem_Separacao = false;

    // Rights read when the window is shown: behaviours 23, 24 and 50.
    bool Pode_Incluir_Alterar_Excluir = false;
    bool Pode_Concluir = false;
    bool Permissao_Cancelar_OS = false;

    vx::ClientDataSet cdsPR_Ordem_Separacao{QStringLiteral("cdsPR_Ordem_Separacao")};
    vx::ClientDataSet cdsPR_Ordem_Separacao_Item{QStringLiteral("cdsPR_Ordem_Separacao_Item")};
    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};
    vx::DataSource dsPR_Ordem_Separacao_Item;

    // ---- Controls ----
    QToolButton *btnReimprimir_Etiquetas = nullptr;
    QToolButton *btnVisualizar_PV = nullptr;
    QToolButton *btnDados_Cancelamento = nullptr;
    QToolButton *btn_Relatorio_de_Ordem_de_Separacao_Pendente = nullptr;
    QPushButton *btnProcura_Pedido_Venda = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnConcluir = nullptr;
    QPushButton *btnCancelar_OS = nullptr;
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtStatus = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Conclusao = nullptr;
    vx::DBGrid *grdPR_Ordem_Separacao_Item = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    // After every scroll, insert and save: the buttons, names, status, customer and items.
    void cdsPR_Ordem_SeparacaoAfterScroll();
    void btnIncluirClick() override;
    void btnProcura_Pedido_VendaClick();
    void btnconfirmarClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void grdPR_Ordem_Separacao_ItemDblClick();
    void btnFinalizarClick();
    void btnConcluirClick();
    void btnCancelar_OSClick();
    void btnImprimirClick() override;
    void btn_Relatorio_de_Ordem_de_Separacao_PendenteClick();
    void btnReimprimir_EtiquetasClick();
    void btnVisualizar_PVClick();
    void btnDados_CancelamentoClick();
    void btnFiltrarClick() override;
    void Navegar(bool Yesno) override;

    // ---- Operations ----
    // The list of the user's open orders, or of ID_OS_a_Retornar alone.
    QString Sentenca_Lista_Padrao() const;
    // Opens the current list text again and stands on the order that was current.
    void Recarregar_no_Mesmo_Registro();
    int Status_Atual_no_Servidor() const;
    int Entregas_Bloqueadas() const;

private:
    vx::Field *Campo(const char *Nome) const;
    int Ordem_Atual() const;
    int Status() const;
    bool Tem_Ordem() const;
    void Abrir_Itens();
};
