#pragma once
// "Cortes sem Destino": the filter of the listing of child lots received into the company's
// own stock without a customer (no cutting plan, or a stock destination without a sales
// order). One production day, a production period or a process-finalisation period, in that
// precedence; "Imprimir" asks, builds the select (sSQL) and previews the listing, then closes.

#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmPR_Cortes_sem_Destino : public QDialog {
public:
    explicit TfrmPR_Cortes_sem_Destino(QWidget *owner = nullptr);

    QString sSQL; // the select built by the last print

    vx::DBDateEdit *edtData_Base = nullptr, *edtRecebimento_OP_Inicial = nullptr, *edtRecebimento_OP_Final = nullptr,
                   *edtFinalizacao_Processo_Inicial = nullptr, *edtFinalizacao_Processo_Final = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();

    // The listing's select for a date condition (already prefixed by " and ").
    static QString Sentenca(int ID_Empresa, const QString &Filtro_Data);
};
