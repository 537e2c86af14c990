#pragma once
// "Vencimentos da Nota Fiscal": the receivable titles of an invoice, read-only. The opener
// opens the memory dataset, fills it with one record per title, shows the window modally and
// closes it; the window has no logic of its own.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmFI_Retornar_Todos_Vencimentos_NF : public QDialog {
public:
    explicit TfrmFI_Retornar_Todos_Vencimentos_NF(QWidget *owner = nullptr);

    // Numero_Titulo (text), Data_Vencimento (date-time), Titulo_Valor (decimal).
    vx::ClientDataSet RxMD_Vencimentos_do_Titulo{QStringLiteral("RxMD_Vencimentos_do_Titulo")};
    vx::DataSource Ds_Vencimentos_do_Titulo;
    vx::DBGrid *dbgVencimentos = nullptr;
};
