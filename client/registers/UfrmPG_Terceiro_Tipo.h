#pragma once
// The relationship types of one third party: the types it has ("Tipos de Relacionamento
// Selecionados") beside those it has not ("Tipos de Relacionamento Disponíveis", in code
// order), each add or removal one command to the server. Without behaviour 45 it only shows.
//
// Inputs, also taken from the properties of the same names when it is shown (openers through
// the window registry set those): ID_Terceiro and Nome_Fantasia (the heading).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vx {
class DBGrid;
}

class TfrmPG_Terceiro_Tipo : public QDialog {
public:
    explicit TfrmPG_Terceiro_Tipo(QWidget *owner = nullptr);
    ~TfrmPG_Terceiro_Tipo() override;

    int ID_Terceiro = 0;
    QString Nome_Fantasia;

    // All types; the third party's links with their descriptions; the types not linked.
    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::ClientDataSet cdsPG_Terceiro_Tipo{QStringLiteral("cdsPG_Terceiro_Tipo")};
    vx::ClientDataSet memPG_Tipo_Terceiro{QStringLiteral("memPG_Tipo_Terceiro")};
    vx::DataSource dsPG_Terceiro_Tipo;
    vx::DataSource dsmemPG_Tipo_Terceiro;

    QLabel *lblNome_Fantasia = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    vx::DBGrid *DBGSelecionados = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;

    void FormShow();
    void btnAdicionarClick();
    void btnRemoverClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Opens the links again, the cursor on ID_Tipo_Atual (0: on the last), and rebuilds the
    // available types.
    void Carregar_Tipos(int ID_Tipo_Atual);
    void Enviar(const QString &Comando, int ID_Tipo_Terceiro);

    bool FRead_Only = true;
};
