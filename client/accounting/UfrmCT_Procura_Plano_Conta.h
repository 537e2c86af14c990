#pragma once
// The account search: picks one account of a company's chart, or several, for any window
// with an account field. The caller sets the inputs, shows it modally and reads the
// outputs; through the window registry both travel as properties of the same names. An empty
// ID_Conta_Contabil means nothing was chosen.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmCT_Procura_Plano_Conta : public QDialog {
public:
    explicit TfrmCT_Procura_Plano_Conta(QWidget *owner = nullptr);

    // ---- Inputs, read when the dialog is shown ----
    bool Permitir_Multipla_Selecao_de_Contas_Contabeis = false;
    bool Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = true;
    // Appended to the select after the company's condition; begins with " and ".
    QString Condicao_Especifica;
    // 0 or less: the current company.
    int ID_Empresa_Selecionada = 0;

    // ---- Outputs ----
    // Single selection: the code as stored. Multiple: the marked codes as integers, joined
    // by "," in the list's order.
    QString ID_Conta_Contabil;
    QString Descricao_Conta_Contabil; // single selection only
    QString Tipo_de_Conta_Contabil;   // "Devedora", "Credora" or empty; single selection only

    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::DataSource dsCT_Plano_Conta;

    QGroupBox *grpOrdenado_por = nullptr;
    QLabel *lblCampo_Ordenado = nullptr;
    QLineEdit *edtBusca = nullptr;
    vx::DBGrid *dbgPlano_Conta = nullptr;
    QPushButton *btnRetornar_Contas = nullptr;

    void FormShow();
    void dbgPlano_ContaTitleClick(vx::Field *Campo);
    void edtBuscaChange();
    void dbgPlano_ContaDblClick();
    void btnRetornar_ContasClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Ler_Entradas();
    bool Conta_Totalizadora(const QString &Codigo);
    QString Campo_Ordenado = QStringLiteral("ID_Conta_Contabil");
};
