#pragma once
// "Cadastro de Itens de Solicitações de Nota Fiscal": the items of one invoice request. An item
// names a product, optionally a lot from stock or a fixed asset, its quantities, price and tax
// rates (proposed by the server), and for returns the goods-receipt item being returned.
//
// Opened by name through the registry by the request's item grid; the public fields travel as
// properties read when the window is shown (SQL_FA_Solicitacao_NF_Item, ID_Solicitacao_NF,
// ID_Solicitacao_NF_Item, ID_Terceiro, ID_Entrada_Saida, NF_de_Entrada,
// Serao_Permitidas_Alteracoes).

#include "client/shell/UfrmCadastroPadrao.h"

#include "domain/Valores_Item_NF.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBEdit;
} // namespace vx

class TfrmFA_Solicitacao_NF_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Solicitacao_NF_Item(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString SQL_FA_Solicitacao_NF_Item;
    int ID_Solicitacao_NF = 0;
    int ID_Solicitacao_NF_Item = 0;
    int ID_Terceiro = 0;
    int ID_Entrada_Saida = 0;
    QString NF_de_Entrada; // "S" entry request, "N" exit request
    bool Serao_Permitidas_Alteracoes = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsFA_Solicitacao_NF_Item{QStringLiteral("cdsFA_Solicitacao_NF_Item")};

    // ---- Components ----
    QLineEdit *edtProduto = nullptr;
    QLineEdit *edtAtivo_Fixo = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QLineEdit *edtNumero_Lote = nullptr;
    QLineEdit *edtAlmoxarifado = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QLineEdit *edtNota_Fiscal = nullptr;
    QLineEdit *edtData_Nota_Fiscal = nullptr;
    QPushButton *btnProcura_Produto = nullptr;
    QPushButton *btnProcura_Lote = nullptr;
    QPushButton *btnProcura_Ativo_Fixo = nullptr;
    QPushButton *btnCarregar_Recebimento = nullptr;
    QPushButton *btnDetalhes_Nota_Aquisicao = nullptr;
    QLabel *lblUnidade = nullptr;
    QGroupBox *gbDetalhes_Item = nullptr;
    QGroupBox *gbLote = nullptr;
    QGroupBox *gbRecebimento = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Bruta = nullptr;
    vx::DBEdit *dbedtQuantidade_Pecas = nullptr;
    vx::DBCalcEdit *dbcalcPreco_Unitario = nullptr;
    vx::DBCalcEdit *dbcalcOutras_Despesas = nullptr;
    vx::DBCalcEdit *dbcalcReducao_ICMS = nullptr;
    vx::DBEdit *dbedtRecebimento = nullptr;
    vx::DBEdit *dbedtRecebimento_Item = nullptr;
    vx::DBCalcEdit *calcValor_Total = nullptr;
    vx::DBCalcEdit *calcValor_IPI = nullptr;
    vx::DBCalcEdit *calcValor_ICMS = nullptr;
    vx::DBCalcEdit *calcValor_Total_Recebimento = nullptr;
    vx::DBCalcEdit *calcValor_Unitario_Liquido = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_ProdutoClick();
    void btnProcura_LoteClick();
    void btnProcura_Ativo_FixoClick();
    void btnCarregar_RecebimentoClick();
    void btnDetalhes_Nota_AquisicaoClick();

    void Atualizar_Campos();
    void Atualizar_Item(); // the record-change refresh
    void Calcular_Valores_Item();
    vx::domain::Item_NF Item_NF_Atual() const; // the current item with its request's context
    void Carregar_Aliquotas_Item();
    void Carregar_Dados_Recebimento();
    bool Verificar_CFOP_Recebimento_Incompativel(int ID_Entrada_Saida_Recebimento) const;
    bool Verificar_Operacao_Exige_Recebimento() const;
    vx::Decimal Retornar_Saldo_Disponivel_Lote() const;
    vx::Decimal Retornar_Saldo_SubProduto_Solicitacao() const;
    bool Verificar_Ativo_Imobilizado_Incompativel() const;

    // The window's placement of its groups, by whether the lot group shows.
    static constexpr int Topo_Detalhes_com_Lote = 216, Topo_Detalhes_sem_Lote = 127;
    static constexpr int Topo_Recebimento_com_Lote = 416, Topo_Recebimento_sem_Lote = 328;
    static constexpr int Altura_com_Lote = 620, Altura_sem_Lote = 530;

private:
    vx::Field *Campo(const char *Nome) const;
    qint64 Inteiro(const char *Nome) const;
    vx::Decimal Decimal(const char *Nome) const;
    QString Texto(const char *Nome) const;
    bool Operacao_Entre(std::initializer_list<const char *> Operacoes) const;
    bool Entrada() const { return NF_de_Entrada == QLatin1String("S"); }
    bool Complementar() const { return NF_Complementar_de_ICMS || NF_Complementar_de_IPI || NF_Complementar_de_Frete_Pago_por_ST; }
    bool Possui_Lote() const;
    void Limpar_Recebimento();
    int Retornar_Empresa_do_Terceiro() const;
    void Exibir_Grupo_Lote(bool Exibir);
    void Recarregar_Itens(bool Ultimo, qint64 Item);

    int ID_Destino_Venda = 0;
    bool NF_Complementar_de_ICMS = false;
    bool NF_Complementar_de_IPI = false;
    bool NF_Complementar_de_Frete_Pago_por_ST = false;
    bool Operacao_de_Exportacao_ou_Importacao = false;
    int ID_Tipo_Produto = 0;
    int Topo_Detalhes_ = Topo_Detalhes_sem_Lote;
    int Topo_Recebimento_ = Topo_Recebimento_sem_Lote;

public:
    int Topo_Detalhes() const { return Topo_Detalhes_; }
    int Topo_Recebimento() const { return Topo_Recebimento_; }
};
