#pragma once
// The third-party picker ("Filtro de Clientes/Fornecedores"): the user searches by type,
// names, representative and CNPJ/CPF and chooses a customer, supplier or carrier with a
// double click. It searches the third parties of the current company and of every company
// whose parameters name the current one as its company 51, always within the representatives
// the user may see. It closes by itself as soon as another window becomes active.
//
// The contract with its callers (fields of this class; through the window registry, Qt
// properties of the same names: inputs are read when it is shown, outputs are left when it
// closes). An id of 0 or an empty text means nothing was chosen.
//
//   Inputs
//     int  ID_Tipo_Terceiro_Padrao      type preselected in the type lookup (1 customers, 2 …)
//     QList<int> Vetor_ID_Tipo_Terceiro the types that may be searched; empty: all; exactly one:
//                                       preselected and locked (as a property: a list of numbers)
//     bool Filtra_SUFRAMA               only third parties with a SUFRAMA registration
//     bool Obrigatorio_Filtro_Por_CNPJ  the user confirms the chosen row by typing its CNPJ/CPF
//     int  ID_Representante_Sugerido    representative preselected and locked when offered
//     bool Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante
//                                       no restriction by representative; the pop-up item that
//                                       opens the register is disabled
//   Outputs
//     int     ID_Terceiro_Selecionado            0 when closed without a choice
//     int     ID_Terceiro_Entrega_Selecionado    the row's delivery third party (0: none)
//     QString Razao_Social_Terceiro_Selecionado
//     QString Nome_Fantasia_Terceiro_Selecionado
//     QString CNPJ_CPF_Selecionado               digits, as stored
//
//   // Another area, by name:
//   vx::WindowRegistry::instance().open("TfrmProcura_Terceiro_Grid", this,
//       [](QWidget &w) { w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1}); },
//       [&](QWidget &w) { id = w.property("ID_Terceiro_Selecionado").toInt(); });
//
//   // The same area:
//   TfrmProcura_Terceiro_Grid procura(this);
//   procura.ID_Tipo_Terceiro_Padrao = 2;
//   vx::showModal(procura);
//   if (procura.ID_Terceiro_Selecionado > 0) …

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Terceiro_Grid : public QDialog {
public:
    explicit TfrmProcura_Terceiro_Grid(QWidget *owner = nullptr);
    ~TfrmProcura_Terceiro_Grid() override;

    // ---- Inputs ----
    int ID_Tipo_Terceiro_Padrao = 0;
    QList<int> Vetor_ID_Tipo_Terceiro;
    bool Filtra_SUFRAMA = false;
    bool Obrigatorio_Filtro_Por_CNPJ = false;
    int ID_Representante_Sugerido = 0;
    bool Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante = false;

    // ---- Outputs ----
    int ID_Terceiro_Selecionado = 0;
    int ID_Terceiro_Entrega_Selecionado = 0;
    QString Razao_Social_Terceiro_Selecionado;
    QString Nome_Fantasia_Terceiro_Selecionado;
    QString CNPJ_CPF_Selecionado;

    // ---- Datasets and controls ----
    vx::ClientDataSet cdsPG_Terceiro{QStringLiteral("cdsPG_Terceiro")};
    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::ClientDataSet cdsPG_Representante{QStringLiteral("cdsPG_Representante")};
    vx::DataSource dsPG_Terceiro;

    vx::DBLookupComboBox *dblkpTipo_Terceiro = nullptr;
    QLineEdit *edtNome_Fantasia = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    vx::DBLookupComboBox *dblkpRepresentante = nullptr;
    QComboBox *cboTipo_de_Pessoa = nullptr;
    QLabel *lblCNPJ_CPF = nullptr;
    QLineEdit *edtCNPJ_CPF = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *DBGTerceiros = nullptr;
    // The window's pop-up item "Cadastro de Clientes/Fornecedores".
    QAction *mniCadastro_Terceiro = nullptr;

    // ---- Handlers ----
    void FormShow();
    void btnFiltrarClick();
    void DBGTerceirosDblClick();
    void mniCadastro_TerceiroClick();
    void cboTipo_de_PessoaChange();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Carregar_Representantes();
};
