#pragma once
// "Notas Fiscais de Devolução Recebidas": a period of entry (at least one of its dates), a
// representative and a supplier; "Imprimir" lists the finalised receipts of return invoices of
// the current company with the sales invoices they return and previews them. Opened from the
// main menu.

#include "client/purchasing/URptDevolucoes_de_Notas_Fiscais.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
} // namespace vx

class TRptDevolucoes_de_Notas_Fiscais_Filtros : public QDialog {
public:
    explicit TRptDevolucoes_de_Notas_Fiscais_Filtros(QWidget *owner = nullptr);

    int ID_Representante = 0;
    int ID_Terceiro_Escolhido = 0;

    vx::DBDateEdit *dteInicial = nullptr, *dteFinal = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QLabel *stxtCliente = nullptr;
    QToolButton *btn_Procura_Representante = nullptr, *btnProcurar_Cliente = nullptr;
    QPushButton *btnFiltrar = nullptr;

    TRptDevolucoes_de_Notas_Fiscais RptDevolucoes;

    void btn_Procura_RepresentanteClick();
    void btnProcurar_ClienteClick();
    void btnFiltrarClick();

    // The fiscal operations of return entries: those of the codes 201, 203, 208, 209, 553 and
    // 503 of the company.
    static QList<int> Operacoes_de_Devolucao(int ID_Empresa);
    // The finalised receipts of a company with an item of one of the operations; a null date,
    // a third party or representative 0 leaves its condition out.
    static QString Sentenca(int ID_Empresa, const QList<int> &Operacoes, const QDate &Inicial, const QDate &Final, int ID_Terceiro,
                            int ID_Representante);
};
