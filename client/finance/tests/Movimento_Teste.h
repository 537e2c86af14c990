#pragma once
// What the tests of the manual write-off and of the treasury window share: the user, month,
// company and third parties their movements name, the search dialog scripted from the filter
// button, and totals of chosen kinds for the button rules.

#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vx::test {

// Company 1, March 2024 open; the test's user (1). Forjaria (7) and its branch (8) share the
// CNPJ root 12345678; Bruno (9) is a person.
inline const char *const kTerceiros_dos_Movimentos = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 3, 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Tipo_de_Pessoa, CNPJ_CPF) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', 'J', '12345678000195'),
  (8, 1, 'Forjaria Alfa Filial', 'Forjaria Filial', 'J', '12345678000276'),
  (9, 1, 'Bruno Lima', 'Bruno', 'F', '98765432100');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
)";

// A movement window's test over those rows and its own; Procura is the window's search dialog,
// registered as Nome_da_Procura.
template <class Procura>
class Movimento_Teste : public RegistroTeste {
protected:
    Movimento_Teste(const char *Linhas, const char *Nome_da_Procura)
        : RegistroTeste(QString::fromUtf8(kTerceiros_dos_Movimentos) + QString::fromUtf8(Linhas)), Nome_da_Procura(Nome_da_Procura)
    {
    }

    // The search dialog opened by the filter button, filled by the script, then filtered.
    void procurar(QWidget &w, const std::function<void(Procura &)> &criterios)
    {
        modals.expect<Procura>(Nome_da_Procura, [&](Procura &p) {
            criterios(p);
            click(p.btnFiltrar);
        });
        click(&w, "btnFiltrar");
        modals.verify();
    }
    // The same with the movement number typed.
    void procurar(QWidget &w, const QString &movimento)
    {
        procurar(w, [movimento](Procura &p) { typeText(p.edtMovimento, movimento); });
    }

    Modals modals;

private:
    const char *Nome_da_Procura;
};

// The totals of the layout with the listed kinds' values ("10", "0.01"), the other kinds at zero.
inline Totais_Movimento Totais_com(Totais_Movimento Totais, const std::vector<std::pair<int, const char *>> &Valores)
{
    for (const auto &[tipo, valor] : Valores)
        for (std::size_t i = 0; i < Totais.Tipos.size(); ++i)
            if (Totais.Tipos[i] == tipo)
                Totais.Valor[i] = vx::Decimal::fromString(QString::fromLatin1(valor));
    return Totais;
}

} // namespace vx::test
