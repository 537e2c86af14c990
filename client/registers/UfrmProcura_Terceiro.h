#pragma once
// The third-party filter dialog ("Filtro de Clientes/Fornecedores") without a grid: it
// builds the select of the third parties of the current company that match the criteria
// typed, within the representatives the user may see, and the caller runs it. It closes by
// itself as soon as another window becomes active.
//
//   Inputs  ID_Tipo_Terceiro_Padrao, Vetor_ID_Tipo_Terceiro (types offered; empty: all),
//           Retornar_Somente_Campo_ID_Terceiro (a select of ID_Terceiro alone, for
//           "ID_Terceiro in (…)")
//   Output  Sentenca_SQL: the select built by "Filtrar"; empty when closed without filtering
// (also as properties of the same names: inputs read when shown, the output left when it
// closes).
//
//   TfrmProcura_Terceiro filtro(this);
//   vx::showModal(filtro);
//   if (!filtro.Sentenca_SQL.isEmpty())
//       Reabrir_Tabela(cdsPG_Terceiro, filtro.Sentenca_SQL);

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmProcura_Terceiro : public QDialog {
public:
    explicit TfrmProcura_Terceiro(QWidget *owner = nullptr);

    int ID_Tipo_Terceiro_Padrao = 0;
    QList<int> Vetor_ID_Tipo_Terceiro;
    bool Retornar_Somente_Campo_ID_Terceiro = false;
    int ID_Representante = 0; // chosen in the dialog
    QString Sentenca_SQL;

    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::ClientDataSet cdsPG_Terceiro{QStringLiteral("cdsPG_Terceiro")};

    vx::DBLookupComboBox *dblkpTipo_Terceiro = nullptr;
    QLineEdit *edtNome_Fantasia = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QPushButton *btnRepresentante = nullptr;
    QComboBox *cboTipo_de_Pessoa = nullptr;
    QLabel *lblCNPJ_CPF = nullptr;
    QLineEdit *edtCNPJ_CPF = nullptr;
    QCheckBox *chkCliente_de_Programacao = nullptr;
    vx::DBLookupComboBox *dblkpPais = nullptr;
    vx::DBLookupComboBox *dblkpEstado = nullptr;
    QLineEdit *edtMunicipio = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void FormShow();
    void btnRepresentanteClick();
    void btnFiltrarClick();
    void cboTipo_de_PessoaChange();
    void dblkpPaisChange();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
