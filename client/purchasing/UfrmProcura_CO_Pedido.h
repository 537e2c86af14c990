#pragma once
// The purchase order search. List filter (Mostrar_Arvore false): composes the select of the
// orders matching the criteria and hands it back in Sentenca_SQL. Item picker (Mostrar_Arvore
// true): asks the purchasing module for the tree of the approved orders and their items and
// returns the item the user double-clicks. Emission (both flags true): a double-click on an
// order mails it to the supplier as an HTML page or shows its print-out.
//
// Opened by name, its public fields are also properties: the inputs are read when it is shown,
// the outputs written when it closes.

#include "client/shell/Select_Generico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/TreePicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TrptCO_Emissao_Pedido_Compra;

class TfrmProcura_CO_Pedido : public vx::TreePicker {
public:
    // The image of a node: 0 an order, 1 an item.
    static constexpr int ImagemRole = Qt::UserRole + 3;

    explicit TfrmProcura_CO_Pedido(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Mostrar_Arvore = false;                                               // in
    bool Emissao_Pedido = false;                                               // in
    bool Pedido_Compra_Material_Produtivo = false;                             // in
    int ID_Terceiro = 0;                                                       // in and out
    int ID_Produto = 0;                                                        // in and out
    bool Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor = false;              // in
    bool Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual = false; // in
    int ID_Cond_Pagto_Filtro = 0;                                              // in
    double Despesa_Financeira_Filtro = 0;                                      // in
    QString Sentenca_SQL;                                                      // out
    bool Faz_Novo_Filtro = false;                                              // out
    int ID_Pedido_Compra_Selecionado = 0;                                      // out
    int ID_Pedido_Compra_Item_Selecionado = 0;                                 // out
    bool Pedido_Selecionado = false;                                           // out
    bool Tipo_Pedido_Servico = false;                                          // state

    vx::ClientDataSet cdsStatus_Pedido{QStringLiteral("cdsStatus_Pedido")};
    vx::ClientDataSet cdsTipo_Pedido{QStringLiteral("cdsTipo_Pedido")};
    vx::ClientDataSet cdsItem_Pedido{QStringLiteral("cdsItem_Pedido")};

    // ---- Components ----
    vx::DBCalcEdit *edtPedido = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Pedido = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Pedido = nullptr;
    QLabel *lbStatus_Pedido = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnProcura_Terceiro = nullptr;
    QLineEdit *edtNr_Pedido_Fornecedor = nullptr;
    QLineEdit *edtCompl_Item = nullptr;
    QLineEdit *edtDestino_da_Compra = nullptr;
    vx::DBDateEdit *edtInicial_Inclusao = nullptr;
    vx::DBDateEdit *edtFinal_Inclusao = nullptr;
    vx::DBDateEdit *edtInicial_Aprovacao = nullptr;
    vx::DBDateEdit *edtFinal_Aprovacao = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLineEdit *edtObservacao = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QTreeWidget *TreePedidos = nullptr;

    // The hidden key list: one line per tree node, in the tree's order.
    QStringList lboxNumerosPedidos() const { return keys(); }

    // ---- Handlers ----
    void btnFiltrarClick();
    void btnProcura_TerceiroClick();
    void btnProcura_ProdutoClick();
    void dblkpTipo_PedidoChange();
    // Mails or prints order N (emission mode).
    void Emitir_Pedido(int N);
    // The mail body of the emitted order; empty when its header row is.
    QString Montar_Corpo_HTML(int N);

    void done(int result) override;

    // ---- Private state (public for the tests) ----
    QDomDocument XML_Retorno;
    bool Opcao_Nao_Envio_Email = false;
    Vetor_Dinamico_Padrao Vetor_Dados_Empresa_Pedido;
    Vetor_Dinamico_Padrao Vetor_Dados_Fornecedor_Pedido;
    Vetor_Dinamico_Padrao Vetor_Dados_Pedido;

    // Lets a test look at the print-out just before its preview.
    std::function<void(TrptCO_Emissao_Pedido_Compra &)> Antes_da_Visualizacao;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    void Ajustar_Modo();
    bool Sem_Criterio() const;
    QString Condicoes() const;
    QString Sentenca_Arvore() const;
    void Ler_Dados_Emissao(int N);
};
