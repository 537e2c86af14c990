#pragma once
// "Procurar Código de Material do Cliente": the valid product technical sheets (status 4) of
// the current company, narrowed by the caller's condition, from which the order item picks a
// customer material code. "Editar" on the grid's popup opens the sheet in its window.
//
// Inputs (also Qt properties of the same names, read when shown): ID_Terceiro (needed by
// "Editar") and Condicao_Especifica. Outputs (also left as properties when it closes):
// ID_Terceiro, ID_Produto (0: nothing picked), Codigo_Material_Cliente, Descricao_Material_FT.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QAction;
class QMenu;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmProcura_Cod_Material_Cliente : public QDialog {
public:
    explicit TfrmProcura_Cod_Material_Cliente(QWidget *owner = nullptr);
    ~TfrmProcura_Cod_Material_Cliente() override;

    // ---- Public fields ----
    // Appended unchanged to the select, against the sheet alias FT. Only code sets it (the
    // order item's " and FT.ID_Terceiro = " with an integer id); never text a user typed.
    QString Condicao_Especifica;
    int ID_Terceiro = 0;
    int ID_Produto = 0;
    QString Codigo_Material_Cliente;
    QString Descricao_Material_FT;
    QString Get_Codigo_Material_Cliente() const { return Codigo_Material_Cliente; }

    vx::ClientDataSet cdsVD_Ficha_Tec_Cliente_Produto{QStringLiteral("cdsVD_Ficha_Tec_Cliente_Produto")};
    vx::DataSource dsVD_Ficha_Tec_Cliente_Produto;

    // ---- Components ----
    vx::DBGrid *dbgFichas = nullptr;
    QMenu *pmFichas = nullptr;
    QAction *Editar1 = nullptr;

    // ---- Handlers ----
    void FormShow();
    void Selecionar();
    void dbgFichasTitleClick(vx::Field *Column);
    void Editar1Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Publicar_Saidas();
    bool shown_ = false;
};
