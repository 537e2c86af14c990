#pragma once
// The items of one purchase order: a product (or a described service with its expense
// account), quantity, price, discounts, delivery date, coating and protective of coated steel,
// the tax rates the tax service proposes and the cost centre. The order window opens it on its
// item grid. Changes to an approved or liquidated order's items need the change notice to the
// approver; pending items of approved orders are liquidated or cancelled here.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

// Classes of order types as the item window treats them.
inline bool Tipo_Item_Produtivo(int t) { return (t >= 1 && t <= 4) || t == 7 || t == 8; }
inline bool Tipo_Produto_Completo(int t) { return (t >= 1 && t <= 4) || t == 7 || t == 12 || t == 15; }
inline bool Tipo_Sem_Novos_Itens(int t) { return t == 5 || t == 6 || t == 9 || t == 10 || t == 11 || t == 13 || t == 14; }
inline bool Tipo_Layout_Compacto(int t) { return t == 6 || t == 9; }

// The item as it stood when editing began.
struct TValores_Atuais_Item {
    int ID_Produto = 0;
    QString Descricao_Produto; // the product box, the coating and the protective's abbreviation
    double Quantidade_Pedido = 0;
    double Preco_Pedido = 0;
    QDateTime Data_Previsao_Entrega;
    double Aliquota_IPI_CO_Pedido = 0;
    double Aliquota_ICMS_CO_Pedido = 0;
    double Perc_Desconto_Pedido = 0;
    double Vlr_Desconto_Pedido = 0;
    QString Descr_Compl_Item_PedCompra;
};

class TfrmCO_Pedido_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Pedido_Item(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown) ----
    int ID_Pedido_Compra = 0;
    int ID_Pedido_Compra_Item = 0; // the item to stand on, when above 0
    int ID_Status_Pedido_Compra = 0;
    int ID_Tipo_Pedido_Compra = 0;
    int ID_Fornecedor = 0;
    QString Nome_Responsavel_Aquisicao;
    int ID_Responsavel_Aquisicao = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Pedido_Item{QStringLiteral("cdsCO_Pedido_Item")};
    vx::ClientDataSet cdsCO_Status_Pedido_Item{QStringLiteral("cdsCO_Status_Pedido_Item")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCE_Tipo_Protetivo{QStringLiteral("cdsCE_Tipo_Protetivo")};

    // ---- Components ----
    vx::DBEdit *dbedtNr_Pedido_no_Fornecedor = nullptr;
    QWidget *dbdeData_Previsao_Entrega = nullptr;
    vx::DBLookupComboBox *dblkpID_CO_Status_Pedido_Item = nullptr;
    QLabel *lblProduto = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLabel *lblUnidade = nullptr;
    vx::DBLookupComboBox *dblkpCod_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Protetivo = nullptr;
    vx::DBEdit *dbedtDescr_Compl_Item_PedCompra = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcPreco_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcPerc_Desconto_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcVlr_Desconto_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_IPI_CO_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_ICMS_CO_Pedido = nullptr;
    vx::DBCalcEdit *dbcalcReducao_ICMS_CO_Pedido = nullptr;
    QLineEdit *edtDespesa = nullptr;
    QToolButton *btnProcura_Despesa = nullptr;
    QLineEdit *edtCentro_Custo = nullptr;
    QToolButton *btnProcura_Centro_Custo = nullptr;
    vx::DBEdit *dbedtDestino_da_Compra = nullptr;
    vx::DBCheckBox *dbchkEfetuar_Reserva_Automatica = nullptr;
    QLabel *lblOrdem_Producao = nullptr;
    vx::DBEdit *dbedtID_Ordem_Producao = nullptr;
    QPushButton *btnLiquidar = nullptr;
    QPushButton *btnCancelar_Pedido_Item = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnProcura_ProdutoClick();
    void btnProcura_DespesaClick();
    void btnProcura_Centro_CustoClick();
    void btnLiquidarClick();
    void btnCancelar_Pedido_ItemClick();

    // ---- Operations ----
    void Mostrar_Item_Atual();
    // The tax rates of the product for this order's supplier, type and origin.
    void Buscar_Aliquotas(int ID_Produto);
    // What changed since editing began, one line per value (empty when nothing did).
    QString Texto_Alteracoes_Item() const;

protected:
    bool Comportamento_Habilitar_Inclusao_Item_Pedido_Compra_Material_Produtivo = false; // 16
    bool Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Produtivos = false;   // 18
    bool Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Improdutivos = false; // 37
    bool Comportamento_Alterar_Item_PC_Produtivo_Liquidado = false;                      // 39
    bool Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo = false;              // 117
    TValores_Atuais_Item Valores_Atuais_Item;

    vx::Field *Campo(const char *Nome) const;
    double Valor(const char *Nome) const; // 0 when null
    int Inteiro(const char *Nome) const;  // 0 when null or no item
    bool Existe_Item() const;
    bool Produto_Revestido(int ID_Produto) const;
    TValores_Atuais_Item Valores_do_Item() const;
    bool Item_Difere(const TValores_Atuais_Item &Agora) const;
    void Desabilitar_Edicao(bool Criacao = false);
    void Habilitar_Revestimento(bool Habilitar);
    void Aplicar_Layout_Compacto();
    void Calcular_Valor_Desconto();
    void Calcular_Perc_Desconto();
    void Entrar_Perc_Desconto();
    void Liquidar_ou_Cancelar(bool Liquidar);
    void Reabrir_no_Item(int Item);
    void Atualizar_Totais();
    QString Texto_Produto() const; // the product box, coating code and protective abbreviation

private:
    bool Mostrando_ = false;
};
