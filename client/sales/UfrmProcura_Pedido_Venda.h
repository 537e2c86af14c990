#pragma once
// The sales order search of the whole system. As a filter (Flag_Grid false) it only builds the
// select of the orders matching the criteria and hands it back in Sentenca_SQL; as a picker it
// sends that select to the sales module and shows the orders, their items and, when asked, the
// items' deliveries as a tree, returning the node the user double-clicks.
//
// Opened by name, its public fields are also properties: the flags are read when it is shown,
// the outputs written when it closes. A caller presets and locks the status criterion with the
// properties "dblkpID_Status_Pedido.KeyValue" and "dblkpID_Status_Pedido.Enabled".

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/TreePicker.h"

#include <QDateTime>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Pedido_Venda : public vx::TreePicker {
public:
    // The image of a node: 0 an order, an item's status (1 pending, 2 cancelled, 3 served), and
    // for a delivery 1 with a pending quantity, 3 without.
    static constexpr int ImagemRole = Qt::UserRole + 3;

    explicit TfrmProcura_Pedido_Venda(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Flag_Grid = false;                                                     // in
    bool Flag_Select_Todos_Campos_Pedidos = false;                              // in
    bool Flag_Listar_Entrega_na_Arvore = false;                                 // in
    bool Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas = false; // in
    bool Retornar_Pedido_de_Venda_e_Item = false;                               // in
    bool Retornar_Somente_ID_Pedido_Venda = false;                              // in
    QString Sentenca_SQL;                                                       // out
    qint64 ID_Pedido_Retorno = 0;                                               // out
    qint64 ID_Pedido_Item_Retorno = 0;                                          // out
    int ID_Status_Pedido_Item_Retorno = 0;                                      // out
    QDateTime ID_Pedido_Item_Entrega_Retorno;                                   // out: null when no delivery

    vx::ClientDataSet cdsVD_Tipo_Pedido{QStringLiteral("cdsVD_Tipo_Pedido")};
    vx::ClientDataSet cdsVD_Status_Pedido{QStringLiteral("cdsVD_Status_Pedido")};
    vx::ClientDataSet cdsPG_Representante{QStringLiteral("cdsPG_Representante")};
    vx::ClientDataSet cdsPG_Condicao_Pagamento{QStringLiteral("cdsPG_Condicao_Pagamento")};
    vx::ClientDataSet cdsPG_Destino_Venda{QStringLiteral("cdsPG_Destino_Venda")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpID_Representante = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QToolButton *btnProcura_Cliente = nullptr;
    QLineEdit *edtRazao_Social_Entrega = nullptr;
    QToolButton *btnProcura_Cliente_Entrega = nullptr;
    vx::DBCalcEdit *rxcalcID_Pedido_Venda = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Pedido_Venda = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Pedido = nullptr;
    QLineEdit *editPedido_Compra_Cliente = nullptr;
    vx::DBLookupComboBox *dblkpID_Destino_Venda = nullptr;
    vx::DBLookupComboBox *dblkpID_Condicao_Pagamento = nullptr;
    QComboBox *cboxNivelAprov = nullptr;
    QToolButton *btnProcuraEntidade = nullptr;
    QLabel *stxtEntidadeSelecionada = nullptr;
    vx::DBDateEdit *dateData_Emissao_PV_Inicial = nullptr;
    vx::DBDateEdit *dateData_Emissao_PV_Final = nullptr;
    QLineEdit *edtCodigo_Material_Cliente = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QTreeWidget *TreePedidos = nullptr;
    QWidget *pnlLegenda = nullptr;

    // The hidden key list: one key per tree node, in the tree's order.
    QStringList lboxPedidos() const { return keys(); }
    static int Imagem(const QTreeWidgetItem *Node);

    // ---- Handlers ----
    void btnFiltrarClick();
    void btnProcura_ClienteClick(bool Entrega);
    void cboxNivelAprovChange();
    void btnProcuraEntidadeClick();
    void dblkpID_RepresentanteClick();

    void done(int result) override;

    // ---- Private state (public for the tests) ----
    qint64 FID_Representante = 0;
    qint64 FID_Terceiro = 0;
    qint64 FID_Terceiro_Entrega = 0;
    qint64 ID_Entidade_Selecionada = 0;
    int ID_Nivel_Hierarquico = 0;
    bool Permite_Filtrar_PV_Tipos_Nao_Disponiveis = false;
    QString Output_XML;
    QDomDocument XML_Retorno;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    void Inicializar_Campos();
    QString Montar_Sentenca_SQL() const;
    void Montar_Arvore_de_Pedidos();
    void Carregar_Arvore_Pedidos_Itens();
    void Carregar_Arvore_Pedidos_Itens_Entregas();
    void Carregar_Pedidos(bool Com_Entregas);
    bool Sem_Criterio() const;
};
