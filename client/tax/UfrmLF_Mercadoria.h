#pragma once
// The merchandise book of the current company (LF_Mercadoria): one row per fiscal document,
// operation and ICMS rate of its entries and exits, as the integration run made it, to review
// and correct; the search finds the rows, and a row opens its receipt or invoice.
//
// The extended mode of the tax books (behaviour 100, asked once at creation) adds the
// right-hand area: the deactivation button, the duplicate number and the alternative values,
// and shows every row's true status; without it a row of status 2 or 4 shows status 1 (the
// server keeps those columns and statuses to the behaviour as well).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmLF_Mercadoria : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Mercadoria(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Modo_Estendido = false; // behaviour 100

    // ---- Datasets ----
    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};
    vx::ClientDataSet cdsLF_Status_Mercadoria{QStringLiteral("cdsLF_Status_Mercadoria")};
    vx::ClientDataSet cdsPG_Especie{QStringLiteral("cdsPG_Especie")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    // ---- Components ----
    QToolButton *btnPG_Terceiro = nullptr;
    QToolButton *btnDocumento_Fiscal = nullptr;
    QComboBox *cbTipo_de_Documento = nullptr;                 // "Entrada" / "Saída"
    vx::DBLookupComboBox *dblkpID_Status_Mercadoria = nullptr; // the status shown, never edited
    QLineEdit *edtTerceiro = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    vx::DBLookupComboBox *dblkpPais = nullptr, *dblkpEstado = nullptr;
    QPushButton *btnAtivar_NF = nullptr, *btnCancelar_NF = nullptr;
    // The right-hand area: made in the extended mode only (nullptr otherwise).
    QPushButton *btnDesativar_NF = nullptr;
    vx::DBEdit *edtNF_Numero_Duplicacao = nullptr;
    QGroupBox *gbValores_Alternativos = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnFiltrarClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void cbTipo_de_DocumentoChange(int Item);
    void btnAtivar_NFClick();
    void btnDesativar_NFClick();
    void btnCancelar_NFClick();
    void edtNF_Numero_DuplicacaoChange(const QString &Texto);
    void cdsLF_MercadoriaAfterScroll();
    void btnProcura_TerceiroClick();
    void btnPG_TerceiroClick();
    void btnDocumento_FiscalClick();
    void dblkpPaisChange();

private:
    void Mudar_Status(int Status);
    void Mostrar_Status();
    void Esconder_Botoes_Status();
    qint64 Inteiro(const char *Campo) const;
    QString Texto(const char *Campo) const;
};
