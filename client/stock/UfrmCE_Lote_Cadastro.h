#pragma once
// The lot register TfrmCE_Lote_Cadastro ("Cadastro de Lotes"): shows and corrects the master
// record of the current company's lots (CE_Lote): product and quality, the seven dimensions,
// coating and protective, the receipt data, owner, supplier, descriptions and the last-change
// stamps. Lots are created elsewhere; insert and delete are reached only by Ctrl+I / Ctrl+D and
// only with behaviour 54. A correction of the product, the dimensions or the quality is
// checked against the product's nominal dimensions and warned about when the lot is reserved.
//
// Opened from the menu it asks the lot search first. Other windows open it with one lot:
// the Qt property (or field) "Sentenca_SQL_Informada" holds the complete select of CE_Lote.
// The buttons open the lot's movement history, genealogy, quality history, certificate,
// reservations and lengths through the window registry, their inputs as Qt properties.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace vx {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmCE_Lote_Cadastro : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Lote_Cadastro(QWidget *owner = nullptr);

    // ---- Input ----
    QString Sentenca_SQL_Informada;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Lote_Cadastro{QStringLiteral("cdsCE_Lote_Cadastro")};
    vx::ClientDataSet cdsCE_Tipo_Lote{QStringLiteral("cdsCE_Tipo_Lote")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsPG_Origem_Compra{QStringLiteral("cdsPG_Origem_Compra")};
    vx::ClientDataSet cdsCE_Tipo_Protetivo{QStringLiteral("cdsCE_Tipo_Protetivo")};

    // ---- Components ----
    static constexpr int Quantidade_Dimensoes = 7; // Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro
    QToolButton *btnRastreamento_Qualidade = nullptr;
    QToolButton *btnRastreamento = nullptr;
    QToolButton *btnMovimento = nullptr;
    QToolButton *btnCertificado_de_Qualidade = nullptr;
    QToolButton *btnCE_Lote_Reserva = nullptr;
    QToolButton *btnLote_Comprimento = nullptr;
    QLineEdit *edtLote = nullptr;
    vx::DBEdit *dbedtDescricao_Lote = nullptr;
    QLineEdit *edtQualidade = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QGroupBox *grpboxMedidas = nullptr;
    std::array<vx::DBEdit *, Quantidade_Dimensoes> edtMedidas{}; // edtEspessura, edtLargura, ...
    vx::DBEdit *edtEspessura = nullptr;
    vx::DBEdit *edtLargura = nullptr;
    vx::DBEdit *edtComprimento = nullptr;
    vx::DBLookupComboBox *dblkpCQ_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpCE_Tipo_Protetivo = nullptr;
    QGroupBox *grpboxEntrada = nullptr;
    QLabel *lblUnidade = nullptr;
    QLineEdit *edtResp_Entrada_Lote = nullptr;
    QLineEdit *edtOperacao_Entrada = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    vx::DBEdit *edtNumero_Lote_Fornecedor = nullptr;
    vx::DBEdit *dbedtOrdem_de_Corte_Materiais_Terceiros = nullptr;
    QLineEdit *edtPropr_Lote = nullptr;
    vx::DBEdit *edtVolume_da_Usina_Mat_Terceiros = nullptr;
    QLabel *lblObservacao_Lote = nullptr;
    vx::DBMemo *dbedtObservacao_Lote = nullptr;
    vx::DBEdit *dbedtDescr_Compl_Lote = nullptr;
    vx::DBLookupComboBox *dblkpPG_Origem_Compra = nullptr;
    QLabel *lblTipo_Inspecao_Qualidade = nullptr;
    QLineEdit *edtTipo_Inspecao_Qualidade = nullptr;
    QLineEdit *edtCaminhao = nullptr;
    QLineEdit *edtEntrada_Caminhao = nullptr;
    QLineEdit *edtSaida_Caminhao = nullptr;
    QLineEdit *edtResp_Modif_Lote = nullptr;
    QLineEdit *edtResp_Modif_Qualid_Mat = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnProcura_ProdutoClick();
    void btnRastreamento_QualidadeClick();
    void btnRastreamentoClick();
    void btnMovimentoClick();
    void btnCertificado_de_QualidadeClick();
    void btnCE_Lote_ReservaClick();
    void btnLote_ComprimentoClick();

    // The lot search, then the list opened with its select (an empty list without one).
    void Procurar_Lotes();
    // Product, quality, supplier, owner, unit, lot number, truck and stamps of the lot shown;
    // the observation's visibility and the pending inspection.
    void Atualizar_Exibicao();
    // Descricao_Lote from the product (or, for a type with a fixed description, from the lot's
    // own dimensions) with coating, protective and complement; refreshes the nominal dimensions.
    void Montar_Descricao_Lote();
    // The typed dimensions against the nominal ones; false (message shown, focus on the edit)
    // for the first one out of tolerance.
    bool Validar_Tolerancias_do_Lote();
    // The reservation warning when the product, a dimension or the quality changed.
    void Avisar_Reserva_Ativa();

protected:
    void showEvent(QShowEvent *event) override;

private:
    vx::Field *Campo(const QString &nome) const;
    int Inteiro(const char *campo) const;
    QString Serie_Lote() const;
    qint64 ID_Lote() const;
    int Grupo_do_Produto() const;
    bool Revestido(int grupo) const { return grupo == 4 || grupo == 13; }
    void Habilitar_Revestimento(bool sim);
    // Opens the window of another area with the lot's fields, then refreshes the list while browsing.
    void Abrir_Janela_do_Lote(const std::function<void()> &abrir);
    void Reabrir_Mantendo_Lote(const QString &Sentenca);
    void Exibir_Observacao();
    void Exibir_Inspecao_Pendente();

    bool Permite_Alteracao_Complemento = false;
    vx::Decimal Espessura_Prod_Atual, Largura_Prod_Atual, Comprimento_Prod_Atual;
    bool ativado_ = false;
    bool montando_ = false;
};
