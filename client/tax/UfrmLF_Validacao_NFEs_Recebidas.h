#pragma once
// "Validação de NFe's Recebidas": asks the server whether the NF-e the current company received
// in a span of processing dates are still active at their states' services, lists the receipts
// whose invoices are not, says which state services did not answer, and opens a listed
// receipt in the goods-receipt window.

#include <QColor>
#include <QDialog>
#include <QWidget>

class QLabel;
namespace vx {
class DBDateEdit;
class StringGrid;
} // namespace vx

// The small circle of the status line, painted in its colour.
class TCirculo_Status : public QWidget {
public:
    explicit TCirculo_Status(QWidget *parent = nullptr);
    QColor Cor() const { return cor_; }
    void Definir_Cor(const QColor &cor);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor cor_;
};

class TfrmLF_Validacao_NFEs_Recebidas : public QDialog {
public:
    explicit TfrmLF_Validacao_NFEs_Recebidas(QWidget *owner = nullptr);

    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    vx::StringGrid *stgNFes_Nao_Ativas = nullptr;
    TCirculo_Status *shCor_Retorno_Atividade_SEFAZ = nullptr;
    QLabel *lblOperacao_SEFAZ = nullptr;

    void btnProcessarClick();
    void stgNFes_Nao_AtivasDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Situacao_Padrao();
    void Limpar_Grade();
};
