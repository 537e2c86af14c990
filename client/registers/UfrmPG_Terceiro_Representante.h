#pragma once
// The representatives of one third party ("Representantes Selecionados", with their
// commissions) beside the available representatives of the company, each add or removal one
// command to the server. Adding and removing need behaviour 9, the commissions behaviour 143;
// a double click on a selected representative opens its commissions.
//
// Inputs, also taken from the properties of the same names when it is shown (openers through
// the window registry set those): ID_Terceiro, Nome_Fantasia (the heading) and
// Habilitacao_para_Alterar_Representantes, which the window sets from behaviour 9 when it is
// created and an opener may set afterwards (the third-party register right after an insert).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vx {
class DBGrid;
}

class TfrmPG_Terceiro_Representante : public QDialog {
public:
    explicit TfrmPG_Terceiro_Representante(QWidget *owner = nullptr);
    ~TfrmPG_Terceiro_Representante() override;

    int ID_Terceiro = 0;
    QString Nome_Fantasia;
    bool Habilitacao_para_Alterar_Representantes = false;
    bool Permitir_Visualizar_e_Alterar_Comissao = false;

    vx::ClientDataSet cdsPG_Representante_Disponivel{QStringLiteral("cdsPG_Representante_Disponivel")};
    vx::ClientDataSet cdsPG_Representante_Selecionado{QStringLiteral("cdsPG_Representante_Selecionado")};
    vx::DataSource dsPG_Representante_Disponivel;
    vx::DataSource dsPG_Representante_Selecionado;

    QLabel *lblNome_Fantasia = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    vx::DBGrid *DBGSelecionados = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;

    void FormShow();
    void btnAdicionarClick();
    void btnRemoverClick();
    void DBGSelecionadosDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Selecionados();
    void Carregar_Disponiveis();
    // The commission columns, shown only with behaviour 143.
    void Mostrar_Comissoes();
    void Atualizar_Vinculo(int ID_Representante, bool Inserir);
};
