-- Special lots and packaging material: a sheet of Distribuidora Ferros (5801) held in the
-- third parties' warehouse, from which a special lot of the company can be made; the product
-- types of packaging raw material (subgroup 11) and of packaging material (subgroup 10) with
-- their products; and a lot of strapping tape in stock, which a write-off request can take.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (6001, 1, 7, 11, 'Embalagem de Matéria-Prima', 'EMB MP', 'S', 'S', 'N', 'N'),
  (6002, 1, 7, 10, 'Material de Embalagem', 'EMBALAGEM', 'S', 'S', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, Material_Decapado,
                        Efetuar_Controle_de_Estoque, Produto_Disponivel, ID_Despesa) VALUES
  (6001, 1, 6001, 'PC', '2024-06-01 08:00:00', 'PALETE DE MADEIRA PARA BOBINA', 0, 0, 0, 0, 0, 0, 0, 'N', 'S', 'S', 5),
  (6002, 1, 6001, 'KG', '2024-06-01 08:00:00', 'FILME STRETCH', 0, 0, 0, 0, 0, 0, 0, 'N', 'S', 'S', 5),
  (6003, 1, 6002, 'KG', '2024-06-01 08:00:00', 'FITA DE AÇO PARA ARQUEAR', 0, 0, 0, 0, 0, 0, 0, 'N', 'S', 'S', 5),
  (6004, 1, 6002, 'PC', '2024-06-01 08:00:00', 'SELO PARA FITA DE AÇO', 0, 0, 0, 0, 0, 0, 0, 'N', 'S', 'S', 5);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Qualid_Material, Descricao_Lote, ID_Fornecedor,
                     Proprietario_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote, Quantidade_Lote,
                     Custo_Unitario_Aquisicao, Data_Entrada_Lote)
VALUES (1, 'A', 6001, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 5801, 5801, 1.5, 1200, 3000, 2.400, NULL,
        '2024-06-03 09:00:00'),
       (1, 'A', 6002, 6003, NULL, 'FITA DE AÇO PARA ARQUEAR', NULL, 3001, 0, 0, 0, 40, 9.80, '2024-06-03 10:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 6001, 3, 5801, 2.400), (1, 'A', 6002, 1, 3001, 40.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (6001, 1, 'A', 6001, '2024-06-03 09:00:00'), (6002, 1, 'A', 6002, '2024-06-03 10:00:00');
