#pragma once
// The instalment schedule of a document about to be finalised: one line per instalment of
// its payment condition with the due date (issue date plus the instalment's days) and the
// amount (the instalment's percentage of the total), which the user may correct. On OK the
// lines are checked against the issue date, today and the total, and the schedule is left
// in XML_Venctos:
//
//   <retornar_vencimentos_valores>
//     <vencimento_valor><data_vencimento>09/02/2016</data_vencimento><valor>333,30</valor></vencimento_valor>
//     ...
//   </retornar_vencimentos_valores>
//
// Readers take the two children by position and pass both texts on unchanged.
//
// Callers set the inputs (Data_Emissao, Valor, ID_Condicao_Pagamento,
// Permite_Alteracao_de_Valor, Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao), call
// Execute, show it modally and read Vencimentos_OK (false: cancelled) and XML_Venctos (null:
// no schedule). Opened through the window registry, the inputs come as Qt properties of the
// same names, read (and Execute run) when shown, and Vencimentos_OK and XML_Venctos (as
// text, empty when there is none) are left as properties when it closes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>
#include <QDomDocument>

class QLabel;
class QPushButton;

namespace vx {
class StringGrid;
}

class TfrmCadastro_de_Vencimentos : public QDialog {
public:
    explicit TfrmCadastro_de_Vencimentos(QWidget *owner = nullptr);

    // Inputs.
    bool Permite_Alteracao_de_Valor = false;
    QDateTime Data_Emissao;
    vx::Decimal Valor;
    int ID_Condicao_Pagamento = 0;
    bool Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao = true;
    // Outputs.
    QDomDocument XML_Venctos;
    bool Vencimentos_OK = false;

    QWidget *Panel1 = nullptr;
    QLabel *lblInformativo = nullptr;
    vx::StringGrid *grdVenctos = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;
    vx::ClientDataSet cdsCond_Pagto{QStringLiteral("cdsCond_Pagto")};

    // Fills the grid from the payment condition and the inputs.
    void Execute();
    // The closing check; builds XML_Venctos. False keeps the window open.
    bool Validar_e_Gerar_Vencimentos();

    void btnOkClick();
    void btnCancelarClick();
    void done(int result) override;
    void reject() override; // Escape presses Cancelar

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
    bool Permite_Rec_de_Titulos_Com_Data_Inferior_a_Data_Atual = false;
    bool propriedadesLidas_ = false;
};
