#pragma once
// "Reparcelamento de Título": one untouched active title split into instalments. "Calcular"
// proposes the rows (the value divided evenly, rounded at cents; a cent left over is the
// user's to place, as the sum must equal the value before "Confirmar" goes on), the user types
// the values and due dates, and "Confirmar" alters the title into the first instalment and
// includes each further one as a new title of the same number with the next parcels, each as
// "update_fi_titulo". Each reply is read: a refusal stops the instalments still to send and is
// shown; interest and fine stay with the altered title.
//
// Public field (a property of the same name through the registry): ID_Titulo, the title.

#include "client/shell/Select_Generico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmFI_Reparcelamento_de_Titulo : public QDialog {
public:
    explicit TfrmFI_Reparcelamento_de_Titulo(QWidget *owner = nullptr);

    int ID_Titulo = 0;

    vx::ClientDataSet RxMDReparcelamento_de_Titulos{QStringLiteral("RxMDReparcelamento_de_Titulos")};
    vx::DataSource dsReparcelamento_de_Titulos;

    QLineEdit *edtNumero_Titulo = nullptr, *edtValor_Titulo_a_Reparcelar = nullptr, *edtTerceiro = nullptr, *edtNumero_de_Parcelas = nullptr;
    QPushButton *btnNumero_de_Parcelas = nullptr, *btnConfirmar_Reparcelamento = nullptr, *btnCancelar_Reparcelamento = nullptr;
    QLabel *lblSomatoria_das_Parcelas = nullptr;
    vx::DBGrid *dbgReparcelamento = nullptr;

    void FormShow();
    void btnNumero_de_ParcelasClick();
    void Somar_Parcelas();
    void btnConfirmar_ReparcelamentoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int Retornar_Ultima_Parcela() const;
    vx::Decimal Soma_das_Parcelas() const;
    // The row's command; false when the server refused it (its text shown).
    bool Alterar_Titulo_Reparcelado();
    bool Incluir_Nova_Parcela();
    bool Enviar(const QString &Comando);
    // The elements both commands share, from the species to the issue date.
    QString Elementos_do_Titulo() const;
    QString Coluna(int i) const;
    // The current row's value and due date in the command's forms.
    QString Valor_da_Parcela() const;
    QString Vencimento_da_Parcela() const;
    void Colunas_Geradas_Somente_Leitura(bool Somente_Leitura);

    Vetor_Dinamico_Padrao Vetor_Titulo;
    vx::Decimal Valor_Titulo;
    int Numero_da_Proxima_Parcela = 0;
};
