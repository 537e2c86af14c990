#pragma once
// "Ativos Fixo": picks an active asset of a product, in the current company or in another one
// (there, the product of the same description). A double click hands back the plate, the key,
// the current value and the entries; closed otherwise, the plate stays empty. Through the
// registry the inputs are taken from and the outputs left as properties of those names.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmAF_Procura_Ativo_Fixo : public QDialog {
public:
    explicit TfrmAF_Procura_Ativo_Fixo(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Produto = 0;
    int ID_Empresa_do_Ativo = 0; // 0 or less: the current company
    // ---- Outputs ----
    QString Identificador;
    int ID_Ativo_Fixo = 0;
    double Valor_Atual_do_Bem = 0, Entradas = 0;

    vx::ClientDataSet cdsAtivos{QStringLiteral("cdsAtivos")};
    vx::DataSource dsAtivos{&cdsAtivos};
    vx::DBGrid *dbgAtivos = nullptr;

    void dbgAtivosDblClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};
