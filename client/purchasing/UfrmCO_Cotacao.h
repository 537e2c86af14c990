#pragma once
// Purchase quotations of non-productive material and services: the buyer gives a quotation its
// items and suppliers, has their prices typed and finalises it; its approver approves one
// supplier for the whole quotation or per item, reproves it or sends it back; the buyer or the
// approver then has the server generate the purchase orders, listed below as linked orders.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <map>
#include <optional>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
struct Resposta_Comando;

namespace vx {
class DBGrid;
class DBLookupComboBox;
class StringGrid;
struct DBGridCellStyle;
} // namespace vx

class TfrmCO_Cotacao : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Cotacao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Cotacao_Selecionada = 0; // when > 0 the window shows only this quotation
    // " or ID_Cotacao = n" of each quotation acted upon here, appended to the default selection.
    QString Complemento_Sentenca_SQL_Depois_de_Modificacoes;
    int ID_Responsavel_Inclusao = 0;  // creator of the current quotation
    int ID_Responsavel_Aprovacao = 0; // approver of the current quotation
    bool Solicitacao_Incluir = false; // an insertion is under way
    bool Cotacao_Item_Aprovada = false;
    // The competition map's cell cursor and running column total while it is built.
    int Coluna = 0;
    int Linha = 0;
    vx::Decimal Total_Coluna;

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Cotacao{QStringLiteral("cdsCO_Cotacao")};
    vx::ClientDataSet cdsCotacao_Item{QStringLiteral("cdsCotacao_Item")};
    vx::ClientDataSet cdsFornecedores{QStringLiteral("cdsFornecedores")};
    vx::ClientDataSet cdsItem_Terceiro{QStringLiteral("cdsItem_Terceiro")};
    vx::ClientDataSet cdsRequisicao{QStringLiteral("cdsRequisicao")};
    vx::ClientDataSet cdsPedidos_Gerados{QStringLiteral("cdsPedidos_Gerados")};
    vx::ClientDataSet cdsResponsaveis{QStringLiteral("cdsResponsaveis")};
    vx::ClientDataSet cdsStatus_Cotacao{QStringLiteral("cdsStatus_Cotacao")};
    vx::DataSource dsCotacao_Item;
    vx::DataSource dsFornecedores;
    vx::DataSource dsPedidos_Gerados;

    // ---- Components ----
    QLineEdit *edtResp_Inclusao = nullptr;
    vx::DBLookupComboBox *RxDBLKPStatus_Cotacao = nullptr;
    vx::DBGrid *gridItens = nullptr;
    vx::DBGrid *gridFornecedores = nullptr;
    QAction *menuInserir_Item_Requisicao = nullptr;
    QAction *menuEnviar_Solicitacoes = nullptr;
    QGroupBox *gbAprovacao = nullptr;
    QLineEdit *edtResp_Aprovacao = nullptr;
    QToolButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnAprova_Cotacao = nullptr;
    QPushButton *btnReprova_Cotacao = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnNovo_Fornecedor = nullptr;
    QPushButton *btnEditar_Cotacao = nullptr;
    QPushButton *btnExcluir_Fornecedor = nullptr;
    QPushButton *btnAtribuir_Requisicao = nullptr;
    QPushButton *btnRenegociar = nullptr;
    QPushButton *btnAprovar_Cotacao_Item = nullptr;
    QPushButton *btnGerar_Pedido_Compra = nullptr;
    vx::DBGrid *dbgPedido_Compra_Vinculado = nullptr;
    QWidget *tbsMapa_Concorrencia = nullptr;
    vx::StringGrid *strgridMapa_Concorrencia = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnProcura_Outro_ResponsavelClick();
    void gridItensDblClick();
    void btnNovo_FornecedorClick();
    void btnEditar_CotacaoClick();
    void btnExcluir_FornecedorClick();
    void btnAtribuir_RequisicaoClick();
    void menuInserir_Item_RequisicaoClick();
    void menuEnviar_SolicitacoesClick();
    void btnFinalizarClick();
    void btnAprova_CotacaoClick();
    void btnReprova_CotacaoClick();
    void btnRenegociarClick();
    void btnAprovar_Cotacao_ItemClick();
    void btnGerar_Pedido_CompraClick();
    void dbgPedido_Compra_VinculadoDblClick();
    void pcPadraoChange();

    // The competition map: the suppliers' prices side by side per active item, with their
    // totals, delivery dates and payment conditions; rebuilt from the server's rows.
    void Montar_Mapa_Concorrencia();
    // The colour of a map cell: aqua for the approved supplier of the item, blue for the
    // lowest price above 0 of the item (ties all blue), decided from the rows of the build.
    void strgridMapa_ConcorrenciaDrawCell(int Linha_Celula, int Coluna_Celula, vx::DBGridCellStyle &Estilo) const;

    // The default list: the user's own quotations in 1 to 3 and those he approves in 2 and 3,
    // followed by the complement.
    QString Selecao_Padrao();
    // Opens the default list again and goes back to the quotation that was current.
    void Aplicar_Selecao_Padrao();

protected:
    QString Sentenca_Base() const;        // the default list without the complement
    int Campo(const char *Coluna) const; // of the current quotation; 0 when null or none
    QString Carregar_Responsavel(int ID_Entidade);
    void Mostrar_Cotacao_Atual(); // the row change
    void Abrir_Itens();
    void Abrir_Fornecedores();
    void Abrir_Pedidos_Gerados();
    void Habilitar_Botoes();
    void Reabrir_na_Cotacao(int Cotacao);
    void Manter_na_Lista(int Cotacao);
    bool Criador() const;
    bool Aprovador() const;
    bool Navegando() const;
    int Item_Atual(const char *Coluna) const;
    // Reproval and renegotiation: the notice to the creator is written first; the command goes
    // out only then, and the notice is delivered only when the server took it.
    bool Notificar_e_Enviar(const QString &Assunto, const QString &Corpo, const QString &Comando);

private:
    bool Reabrindo_ = false;
    // What the last build read: per item row and supplier column the unit price (none when the
    // supplier did not price it) and the approval, and per item row the lowest price.
    struct TPreco_Mapa {
        std::optional<vx::Decimal> Preco;
        bool Aprovado = false;
    };
    std::map<std::pair<int, int>, TPreco_Mapa> Precos_Mapa_;
    std::map<int, vx::Decimal> Menor_Preco_Linha_;
};
