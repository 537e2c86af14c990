#pragma once
// "Cotação de Vendas": one sales quotation per row of VD_Cotacao, for one flat-steel item: the
// customer (registered or typed by hand), the commercial terms, the raw material with an
// optional source lot, the final product type and the price the server calculates.
//
// Opened from the menu (the user's open quotations), from the stock balance tree with the six
// lot fields set (a new quotation pre-filled from the lot) and from the sales order item window
// with ID_Pedido_Venda and ID_Pedido_Venda_Item (that item's quotations, whatever their status).
// Openers in other areas set those public fields as Qt properties of the same names
// (Saldo_Lote as a decimal text with a full stop); they are read when the window is shown.

#include "client/sales/Cotacao_Calculo.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmVD_Cotacao : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Cotacao(QWidget *owner = nullptr);
    ~TfrmVD_Cotacao() override;

    // ---- Public fields ----
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    vx::Decimal Saldo_Lote; // the lot's balance less its reserved quantity
    int ID_Qualid_Material = 0;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Cotacao{QStringLiteral("cdsVD_Cotacao")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};
    vx::ClientDataSet cdsVD_Cotacao_Tipo_Frete{QStringLiteral("cdsVD_Cotacao_Tipo_Frete")};
    vx::ClientDataSet cdsAliquotas_ICMS{QStringLiteral("cdsAliquotas_ICMS")};
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};

    // ---- Components ----
    QLineEdit *edtStatus = nullptr, *edtRepresentante = nullptr, *edtCliente = nullptr, *edtEmissor = nullptr,
              *edtCondicao_Pagamento = nullptr, *edtQualidade = nullptr, *edtEmbalagem = nullptr, *edtDescricao_Lote = nullptr,
              *edtLote = nullptr;
    QToolButton *btnProcurar_Representante = nullptr, *btnProcura_Cliente = nullptr, *btn_Procura_Condicao_Pagamento = nullptr,
                *btnBuscarEmbalagem = nullptr, *btnBuscarQualidade = nullptr, *btnMotivo_Cancelamento = nullptr;
    QPushButton *btnBuscar_Lote = nullptr, *btnCancelar_VD_Cotacao = nullptr, *btnGerar_Pedido_Venda = nullptr;
    vx::DBEdit *dbedtRazao_Social_do_Cliente = nullptr, *dbedtMunicipio_do_Cliente = nullptr, *dbedtEstado_do_Cliente = nullptr,
               *dbedtTelefone_do_Cliente = nullptr, *dbedtContato_no_Cliente = nullptr, *dbedtDescr_Segmento_Mercado = nullptr,
               *DBEdit24 = nullptr;
    vx::DBCalcEdit *dbcalcEspessura_CT = nullptr, *dbcalcLargura_CT = nullptr, *dbcalcPercentual_Extra_Qualidade = nullptr,
                   *edtPercentual_Lucratividade = nullptr;
    Grades_Sensibilidade Grades; // the full price of each whole margin over the unit cost
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr, *dblkpCod_Tipo_Revestimento = nullptr, *dblkpID_Tipo_Distribuicao = nullptr,
                         *dblkpCotacao_Tipo_Frete = nullptr, *dblkpAliquota_ICMS = nullptr;
    QGroupBox *gbDecapado = nullptr;
    QRadioButton *rdbtnDecapado_Sim = nullptr, *rdbtnDecapado_Nao = nullptr;

    // ---- Base handlers ----
    void FormShow() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnFiltrarClick() override;
    void Navegar(bool Yesno) override;

    // ---- The window's handlers ----
    void cdsVD_CotacaoAfterInsert();
    void cdsVD_CotacaoAfterScroll();
    void btnProcurar_RepresentanteClick();
    void btnProcura_ClienteClick();
    void btn_Procura_Condicao_PagamentoClick();
    void btnBuscarEmbalagemClick();
    void btnBuscarQualidadeClick();
    void btnBuscar_LoteClick();
    void rdbtnDecapado_SimClick();
    void rdbtnDecapado_NaoClick();
    void dblkpTipo_ProdutoChange();
    void dblkpID_Tipo_DistribuicaoChange();
    void dblkpCotacao_Tipo_FreteChange();
    void dbcalcEspessura_CTExit();
    void edtPercentual_LucratividadeExit();
    void DBEdit24Exit();
    virtual void btnGerar_Pedido_VendaClick();
    virtual void btnCancelar_VD_CotacaoClick();
    virtual void btnMotivo_CancelamentoClick();

    // ---- Operations ----
    // Reads the list for the user's representatives (the order item's quotations when both its
    // keys are set, else the open ones); on the last row, or back on the current quotation.
    void Abrir_Cotacoes(bool Ultimo_Registro);
    // The company's product types outside groups 6 and 7, of one group when above 0.
    void Abrir_Tipos_de_Produto(int ID_Grupo_Produto);
    void Carregar_Descricoes_da_Cotacao();
    // The packaging's product subgroup (0 with a message when it has none).
    int Retornar_SubGrupo_Embalagem();
    // The product group and subgroup of the chosen product type (0 when none).
    int Grupo_Produto() const;
    int SubGrupo_Produto() const;
    // The enabling rules, run after every change of record.
    void Habilitar_Controles();

    // The server's pricing of the quotation (UfrmVD_Cotacao_Preco.cpp): the calculation copied
    // into the record being edited, the price from the profitability (with its band's
    // commission), the profitability from the price, and the sensitivity grids.
    virtual void Calcular_Item_Cotacao();
    virtual void Calcular_Preco_pela_Lucratividade();
    virtual void Calcular_Lucratividade_pelo_Preco();
    virtual void Preencher_Grade_Sensibilidade();
    // The calculation request of the current record (its exact text).
    QString Comando_Calculo_Item_Cotacao() const;

private:
    // The sales order made from the quotation (UfrmVD_Cotacao_Pedido.cpp): the values the
    // complementary dialog collects, and the order's creation on the server.
    void Criar_Pedido_Venda_da_Cotacao();
    int ID_Tipo_Pedido_Venda = 1;
    QString Pedido_Compra_Cliente;
    int ID_Terceiro_Entrega = 0;
    int ID_Empresa_Fat_Transferencia = 0;
    int ID_Destino_Venda = 1;
    // The public fields set as properties by an opener in another area.
    void Ler_Propriedades();
    // Fills a new quotation from the lot of the public fields (when all six are set).
    void Preencher_pelo_Lote();
    // The distribution type's rule on the freight type and the freight responsibility.
    void Aplicar_Tipo_Distribuicao();
    vx::Field *Campo(const char *nome) const;
    bool Editando_Registro() const;
};
