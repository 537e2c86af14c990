#pragma once
// The material lines of one goods receipt: entry type, product, quantities, price, discount,
// taxes, lot and the document each line serves, kept while the receipt is being entered
// (status 1). The receipt window opens it on its grid of product lines and, when a line was
// saved or deleted (Alteracao_Efetuada), recomputes the receipt's CFOPs and totals. The entry
// types, the lot and the links to other documents are worked out in the window's other files
// (UfrmCO_Recebimento_Item_Entrada.cpp, _Lote.cpp, _Vinculo.cpp).

#include "client/purchasing/Regras_Recebimento_Item.h"
#include "client/purchasing/Tipos_de_Entrada.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QVariantMap>

#include <array>

class QGroupBox;
class QLineEdit;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Recebimento_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento_Item(QWidget *owner = nullptr);

    // ---- Public fields (read also as properties of the same names when shown) ----
    int ID_Recebimento = 0;
    int ID_Recebimento_Item = 0; // the line to stand on after loading (0: none)
    int ID_Empresa_Recebimento = 0;
    int ID_Terceiro = 0;
    QString Razao_Social_Fornecedor;
    int NF_Recebto = 0;
    QString Serie_NF_Recebto;
    QDateTime Data_Emissao_NF_Recebto;
    int Status_Recebimento = 0; // 1 is the only status that allows editing
    int ID_Produto_Selecionado = 0;
    int ID_Contrato = 0;
    bool Alteracao_Efetuada = false; // out: a line was saved or deleted

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Recebimento_Item{QStringLiteral("cdsCO_Recebimento_Item")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCE_Tipo_Protetivo{QStringLiteral("cdsCE_Tipo_Protetivo")};

    // ---- Components ----
    QToolButton *btnComprimentos = nullptr;
    QToolButton *btn_Nota_Fiscal_Simbolica = nullptr;
    QToolButton *btnCadastro_de_Produtos = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Entrada = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnBuscar_Produto = nullptr;
    vx::DBCalcEdit *edtQuantidade_Recebida = nullptr;
    vx::DBCalcEdit *edtQuantidade_Bruta = nullptr;
    vx::DBEdit *edtQuantidade_Fardos = nullptr;
    vx::DBEdit *edtQuantidade_Pecas = nullptr;
    vx::DBCalcEdit *edtPreco_Unitario = nullptr;
    vx::DBCalcEdit *edtPerc_Desconto = nullptr;
    vx::DBCalcEdit *edtValor_Desconto = nullptr;
    vx::DBCalcEdit *edtDespesas_Acessorias = nullptr;
    vx::DBCalcEdit *edtDespesas_Importacao = nullptr;
    vx::DBCalcEdit *edtAliquota_IPI = nullptr;
    vx::DBCalcEdit *edtAliquota_ICMS = nullptr;
    vx::DBCalcEdit *edtReducao_ICMS = nullptr;
    vx::DBCalcEdit *editValor_Merc_Informado = nullptr;
    QGroupBox *gbLote = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtDescr_Lote = nullptr;
    vx::DBCalcEdit *edtEspessura = nullptr;
    vx::DBCalcEdit *edtLargura = nullptr;
    vx::DBCalcEdit *edtComprimento = nullptr;
    vx::DBCalcEdit *edtBase = nullptr;
    vx::DBCalcEdit *edtAba = nullptr;
    vx::DBCalcEdit *edtAbinha = nullptr;
    vx::DBCalcEdit *edtDiametro = nullptr;
    QLineEdit *edtDescr_Compl_Lote = nullptr;
    vx::DBLookupComboBox *dblkLocalizacao = nullptr;
    vx::DBLookupComboBox *dblkpCQ_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpCQ_Tipo_Protetivo = nullptr;
    QLineEdit *edtObservacao_Lote = nullptr;
    QGroupBox *gbNota_Fiscal_de_Saida = nullptr;
    QLineEdit *edtIdentificador_Serie = nullptr;
    QToolButton *btnProcura_NF_Venda = nullptr;
    QGroupBox *gbPedido_de_Compra_ou_Contrato = nullptr;
    vx::DBEdit *edtPedido_Compra = nullptr;
    vx::DBEdit *edtContrato = nullptr;
    QToolButton *btnProcura_Pedido_Compra = nullptr;
    QToolButton *btnProcura_Contrato = nullptr;
    QGroupBox *gbCobranca_Beneficiamento = nullptr;
    vx::DBEdit *edtRecebimento_Cobr_Benef = nullptr;
    vx::DBEdit *edtItem_Cobr_Benef = nullptr;
    QToolButton *btnProcura_Cobranca_Beneficiamento = nullptr;
    QGroupBox *gbImpostos = nullptr;
    QGroupBox *gbClassificacao_Fiscal = nullptr;
    QLineEdit *edtClassificacao_Fiscal = nullptr;
    QLineEdit *edtDescr_Classif_Fiscal = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void FormClose(bool &Fechar) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void cdsCO_Recebimento_ItemAfterScroll();
    void cdsCO_Recebimento_ItemAfterInsert();
    void edtValor_DescontoExit();
    void edtPerc_DescontoExit();
    void editValor_Merc_InformadoExit(bool Da_Confirmacao = false);
    void done(int result) override;

    void dblkpTipo_EntradaChange();
    void btnProcura_NF_VendaClick();
    void btnProcura_PedidoClick();
    void btnProcura_ContratoClick();
    void btnProcura_Recebimento_CobrancaClick();
    void btn_Nota_Fiscal_SimbolicaClick();
    // The tax rates the tax service gives the line's product, entry type and lot origin; a rate
    // of "0" keeps the line's. Only when the current company is the receipt's.
    void Buscar_Aliquotas_do_Produto();

    // The weight per piece (kg) of the customer's technical sheet the current line serves
    // through its purchase order, rounded to 3 decimals; 0 when there is none.
    vx::Decimal Retornar_Peso_por_Peca_Ficha_Tecnica();

protected:
    bool event(QEvent *e) override;

private:
    // The behaviour that lets a processing return (E-903) be saved without its purchase order.
    static constexpr int kRetorno_sem_Pedido = 133;
    bool Permite_Inc_Alt_Excl = false; // 66
    bool Solicitacao_Incluir = false;
    bool Solicitacao_Alterar = false;
    int ID_CO_Tipo_Pedido_Atual = 0;
    bool Terceiro_Inscricao_Suframa = false;
    int ID_SubGrupo_Produto = 0;
    QString Descricao_Qualidade;
    QString Descricao_Resu_Tipo_Produto;
    QString Material_Decapado;
    int ID_Lote_Pai_Retornado = 0;
    QString Serie_Lote_Retornado;
    bool Operacao_de_Exportacao_ou_Importacao = false;
    QString Descricao_Produto_da_NF_de_Saida_Transferencia_de_Ativo;
    QString Dados_NF_de_Saida;
    vx::compras::Tipos_de_Entrada Tipos; // the ids of the entry types of each company, read once
    bool Rolando_ = false;               // the after-scroll handler is running

    // ---- This file ----
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const;        // 0 when null or no line
    vx::Decimal Valor(const char *Nome) const;  // 0 when null or no line
    bool Existe_Linha() const;
    int Entrada() const { return Inteiro("ID_Entrada_Saida"); }
    int Empresa_da_Linha() const;
    bool Entrada_Eh(const char *Sufixo, bool Da_Linha);
    void Carregar_Itens_Recebimento();
    void Carregar_Tipos_de_Entrada();
    void Aplicar_Regra_do_Pais();
    void Habilitar_Edicao_da_Linha(bool Habilitar);
    void Mostrar_Produto();
    void Zerar_Valor_Mercadoria_Informado();
    bool Confirmar_Linha(vx::compras::Lote_Filho_Pendente &Lote_Filho);
    bool Verificar_Tolerancia_Valor_Informado();
    bool Verificar_Produto_sem_Lote();
    bool Verificar_Saldos();
    void Enviar_Empresa_do_Recebimento();

    // ---- Entry types, exit invoice, taxes (UfrmCO_Recebimento_Item_Entrada.cpp) ----
    void Configurar_Campos_por_Tipo_de_Entrada();
    void Configurar_Grupo_NF_de_Saida(bool Mostrar);
    bool Preco_Editavel_pelo_Pedido();
    int Retornar_CFOP_Item_NF_de_Saida();
    void Vincular_Item_NF_de_Saida(int Empresa_da_NF);
    void Lote_da_NF_de_Saida(const Vetor_Dinamico_Padrao &Item);
    bool Nao_Devolucao_Material = false;    // the user answered No to "Devolução de material?"
    bool Reentrada_Industrializacao = false; // the exit invoice came back from processing
    bool Verificar_CFOP_Retorno_Beneficiamento();
    bool Verificar_CFOP_Exige_NF_de_Saida();
    bool Verificar_CFOP_Lote_da_NF_de_Saida();
    bool Verificar_CFOP_Devolucao_Aliquotas();
    bool Verificar_Reentrada_de_Industrializacao();
    bool Verificar_Regra_Ativo_Imobilizado(); // false: refused, its message shown
    std::optional<vx::Decimal> Retornar_Saldo_Item_NF_de_Saida(); // nullopt: no balance to check

    // ---- Lot, lengths, product (UfrmCO_Recebimento_Item_Lote.cpp) ----
    bool Carregando_Lote_ = false; // the lot's data are being shown, not edited
    std::array<vx::DBCalcEdit *, 7> Medidas_do_Lote() const;
    void Carregar_Dados_do_Lote();
    void Limpar_Dados_do_Lote();
    void Montar_Descricao_do_Lote();
    void edtEspessuraChange();
    void btnBuscar_ProdutoClick();
    void btnCadastro_de_ProdutosClick();
    void btnComprimentosClick();
    void Alterar_Dados_do_Lote();
    // The child lot of a returned parent; false when none was created.
    bool Criar_Lote_Filho_do_Retorno(QString &Serie, qint64 &Lote);
    void Excluir_Lote_Filho(const QString &Serie, qint64 Lote);
    void Inserir_Comprimentos_do_Pedido();

    // ---- Purchase order, contract, billing, symbolic invoices (UfrmCO_Recebimento_Item_Vinculo.cpp) ----
    void Vincular_Pedido_de_Compra();
    void Ligar_Item_do_Pedido(const QVariantMap &Linha, int Tipo);
    bool Existe_Item_da_Empresa(int Empresa);
    bool Verificar_Conflito_Empresa_51(); // true: the company-51 rule refuses the line
    std::optional<vx::Decimal> Retornar_Saldo_Item_Pedido_Compra();
    std::optional<vx::Decimal> Retornar_Saldo_Ordem_Beneficiamento();
    QString Retornar_Unidade_do_Produto(int Produto); // "PCS" when the product has none
};
