#pragma once
// The plain "Sim"/"Não" box of the free-trade flag (Area_de_Livre_Comercio) of the states and
// municipalities registers: it shows the current record's flag and is stored only on
// confirm; with no choice made the stored flag stays as it was.

class QComboBox;
class QWidget;
namespace vx {
class ClientDataSet;
class FieldForm;
} // namespace vx

struct TCaixa_Livre_Comercio {
    QComboBox *Caixa = nullptr; // "cboArea_de_Livre_Comercio"

    // Declares the field (kept out of the form) and lays out the box.
    void Criar(vx::FieldForm &form);
    // "Sim" when the record's flag is "S", else "Não"; no choice on an empty dataset.
    void Mostrar(const vx::ClientDataSet &Tabela);
    void Limpar();
    // "Sim" gives "S", "Não" gives "N"; no choice leaves the field unchanged.
    void Gravar(vx::ClientDataSet &Tabela) const;
};
