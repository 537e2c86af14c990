#pragma once
// "Encerramento do Exercício": posts the year-end closing entries (batch 7) of one month for the
// current company's group, or reverses them. The month's closing entries decide which of the two
// buttons is offered; the server does the posting.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmCT_Encerramento : public QDialog {
public:
    explicit TfrmCT_Encerramento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QPushButton *btnEfetuar_Encerramento = nullptr, *btnEstornar_Encerramento = nullptr;

    // The chosen month's closing entries: with none only the closing is offered, else only
    // its reversal.
    void dblkpMesChange();
    void btnEfetuar_EncerramentoClick();
    void btnEstornar_EncerramentoClick();

private:
    void Processar(const char *Acao, const QString &Pergunta, const QString &Sucesso);
};
