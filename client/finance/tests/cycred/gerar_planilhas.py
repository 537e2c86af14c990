#!/usr/bin/python3
# Makes the insurer sheets the limit comparison reads, as the insurer's site gives them: the
# policy in B3, a heading row with "N.º Contribuinte" in column B, then one buyer per row (A the
# name, B the CNPJ root with dots, K the amount granted, O the full CNPJ). Each sheet is written
# as .xlsx (python3-openpyxl) and, where the tests compare both, as .xls (python3-xlwt).
#   client/finance/tests/cycred/: the test sheets; scripts/dvn/: the demo's sheet.
# Run from the source tree's root: /usr/bin/python3 client/finance/tests/cycred/gerar_planilhas.py
import os

import openpyxl
import xlwt

AQUI = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(AQUI, '..', '..', '..', '..', 'scripts', 'dvn')


def linhas(apolice, compradores, cabecalho=True):
    yield 1, {'A': 'CYCRED - Limites de Crédito Concedidos'}
    yield 3, {'A': 'Apólice', 'B': apolice}
    if cabecalho:
        yield 5, {'A': 'Razão Social', 'B': 'N.º Contribuinte', 'K': 'Montante Concedido', 'O': 'CNPJ'}
    for i, (nome, raiz, montante, cnpj) in enumerate(compradores):
        yield 6 + i, {'A': nome, 'B': raiz, 'K': montante, 'O': cnpj}
    # What follows the list's first empty name is not read.
    yield 8 + len(compradores), {'A': 'Total de compradores', 'K': len(compradores)}


def xlsx(caminho, conteudo):
    livro = openpyxl.Workbook()
    folha = livro.active
    folha.title = 'Limites'
    for linha, celulas in conteudo:
        for coluna, valor in celulas.items():
            folha[coluna + str(linha)] = valor
    livro.save(caminho)


def xls(caminho, conteudo):
    livro = xlwt.Workbook(encoding='utf-8')
    folha = livro.add_sheet('Limites')
    for linha, celulas in conteudo:
        for coluna, valor in celulas.items():
            folha.write(linha - 1, ord(coluna) - ord('A'), valor)
    livro.save(caminho)


def ambos(nome, *args, **kwargs):
    xlsx(os.path.join(AQUI, nome + '.xlsx'), list(linhas(*args, **kwargs)))
    xls(os.path.join(AQUI, nome + '.xls'), list(linhas(*args, **kwargs)))


# The merge: one root equal, one differing, one of three copies, one granted 0 (not taken), a
# row without root, two rows of one root without customer.
ambos('comparacao', '123456789 ', [
    ('SEM RAIZ COMERCIO', '', 12345, ''),
    ('IGUAL LTDA', '11.111.111', 50000, '11.111.111/0001-91'),
    ('DIFERENTE LTDA', '22.222.222', 100000, '22.222.222/0001-91'),
    ('TRES COPIAS SA', '33.333.333', 70000, '33.333.333/0001-91'),
    ('DUPLA PRIMEIRA', '55.555.555', 9000, '55.555.555/0001-55'),
    ('DUPLA SEGUNDA ', '55.555.555', 9000, '55.555.555/0002-36'),
    ('ZERADO SA', '77.777.777', 0, '77.777.777/0001-77'),
])
# Nothing but a buyer whose limit the register holds.
xlsx(os.path.join(AQUI, 'iguais.xlsx'), list(linhas('123456789', [('IGUAL LTDA', '11.111.111', 50000, '11.111.111/0001-91')])))
# Another policy (letter case counts) and no heading row.
xlsx(os.path.join(AQUI, 'sem_cabecalho.xlsx'), list(linhas('A123', [('IGUAL LTDA', '11.111.111', 50000, '11.111.111/0001-91')],
                                                            cabecalho=False)))

# The demo: Metalúrgica Gama's root granted what the head office's copy holds (the southern
# branch's differs), Laminação Beta's granted as both companies hold it, Estampados Zeta missing, a
# buyer without customer.
os.makedirs(DEMO, exist_ok=True)
xlsx(os.path.join(DEMO, 'CYCRED_Limites_Concedidos.xlsx'), list(linhas('987654321', [
    ('METALURGICA GAMA INDUSTRIA E COMERCIO LTDA', '55.667.788', 120000, '55.667.788/0001-86'),
    ('LAMINACAO BETA S.A.', '44.555.666', 40000, '44.555.666/0001-81'),
    ('FUNDICAO SIGMA LTDA', '99.887.766', 45000, '99.887.766/0001-10'),
])))
